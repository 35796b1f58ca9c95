/*
 * Implements the helpers of PlotWriter: plane words through the path's axis letters and factor,
 * the motion code the control holds, and pass bodies written apart to be repeated. Modal tracks
 * the held code, so that HoldMotion writes a G word only where it changes; PassTextFrom and
 * RepeatedPassText carry that code across separately written passes.
 */
#include "plot_writer.h"

#include "holes/nc_template.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

std::string Number(double value) {
  return FormatNumber(value, 4);
}

double Written(double value) {
  return FormattedValue(value, 4);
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

WrittenPoint PlotWriter::WrittenAt(double x, double y) const {
  // The second value is rounded as written, after the factor, and only then divided back into
  // drawing units.
  return {Written(x), Written(y * Path.SecondAxisFactor) / Path.SecondAxisFactor};
}

void PlotWriter::HoldMotion(int code, bool force) {
  if (force || code != Modal) {
    Out.Write(FormatText("G%d", code));
    Modal = code;
  }
}

void PlotWriter::RapidToHeight(double value) {
  Out.EndLine();
  HoldMotion(kRapidMotion);
  Out.Write(Path.DepthAxis + Number(value));
  Out.Write('\n');
}

PassText PassTextFrom(const PlotWriter& w, int entry, void (*body)(PlotWriter&)) {
  NcText text;
  PlotWriter pass{w.Path, w.Post, w.Tool, text};
  pass.Modal = entry;
  body(pass);
  return {text.Take(), pass.Modal};
}

PassText RepeatedPassText(const PlotWriter& w, int entry, void (*body)(PlotWriter&)) {
  PassText pass = PassTextFrom(w, entry, body);
  // A body that leaves another code than it entered with would start later runs on the wrong one,
  // so it is written again for an unknown code, which makes its first motion word be written.
  if (pass.Exit != entry) {
    pass = PassTextFrom(w, kUnknownMotion, body);
  }
  return pass;
}

void WritePassText(PlotWriter& w, const PassText& pass) {
  w.Out.Write(pass.Text);
  w.Modal = pass.Exit;
}

void PlotWriter::NumberedLine(const std::string& prefix) {
  Out.Line(prefix + FormatText("%lld", static_cast<long long>(N())));
}
