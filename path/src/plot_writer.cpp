#include "plot_writer.h"

#include "holes/nc_template.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

std::string Number(double value) {
  return FormatNumber(value, 4);
}

void SetWords(char (&field)[256], std::string_view words) {
  CopyField(field, words);
}

void PlotWriter::Coordinates(double x, double y) {
  Out.Write(Path.FirstAxis);
  Out.Write(Number(x));
  Out.Write(Path.SecondAxis);
  Out.Write(Number(y * Path.SecondAxisFactor));
}

void PlotWriter::DepthLine(double value) {
  Out.Line(Path.DepthAxis + Number(value));
}

void PlotWriter::NumberedLine(const std::string& prefix) {
  Out.Line(prefix + FormatText("%lld", static_cast<long long>(N())));
}
