/*
 * Writes one step's output: checked or plain blocks in their expanded form, and under allView
 * every other source line read in that step.
 */
#include "expander/nc_driver.h"
#include "platform/fixed_field.h"

void WriteStepOutput(const NC& driver, int result, bool allView, TextFileWriter& output) {
  if (result == kStepChecked || result == kStepLine) {
    output.WriteLine(FieldText(driver.ExpandedLine));
  } else if (result == kStepGoOn && allView && driver.LineRead) {
    output.WriteLine(FieldText(driver.Line));
  }
}
