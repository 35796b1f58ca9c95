// Rows of name and value labels for the entity information dialogs.
#pragma once

#include <QString>

class QDialog;
class QGridLayout;
class QLabel;

// Adds a row to the grid: a name label and a value label; returns the two through the outs.
void AddInfoRow(QGridLayout* grid, const QString& name, QLabel*& nameLabel, QLabel*& valueLabel);
// Adds a row with a fixed name; returns its value label.
QLabel* AddInfoRow(QGridLayout* grid, const QString& name);
// The grid above an OK button that ends the dialog with OK.
void LayOutInfoDialog(QDialog* dialog, QGridLayout* grid);
// Shows a number as "%lf" text.
void SetInfoValue(QLabel* label, double value);
// The axis names of SysSetting's naming: "X" and "Y", or "Z" and "X".
void SetAxisNames(QLabel* first, QLabel* second);
// The factor on a shown second coordinate: 1, or 0.5 when the axes are Z and X.
double SecondAxisFactor();
