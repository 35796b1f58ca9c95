// Edit fields whose text goes into a fixed-size CP932 field of a record.
#pragma once

class QLineEdit;

// The edit refuses a change that would make its text longer than maxBytes in CP932.
void LimitCp932Length(QLineEdit& edit, int maxBytes);
