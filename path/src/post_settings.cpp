/*
 * Reads and writes the output settings of PostData under PostSection of a settings key.
 * ForEachStoredValue names each stored value once. Both directions pass it an Overloaded set of
 * lambdas that chooses the key's call by the value's type, so reading and writing cover the same
 * names in the same order.
 */
#include <string>

#include "path/post_data.h"
#include "platform/registry.h"

namespace {

// Joins lambdas into one callable whose operator() is chosen by argument type; the deduction guide
// below lets it be built from lambdas without naming their types.
template <typename... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// The stored values in the order they are read and written.
template <typename Post, typename Visit>
void ForEachStoredValue(Post& post, Visit&& visit) {
  // A value added here is read and written alike; its type must match one of the four lambdas for
  // the call to compile.
  visit("ProgNO", post.ProgNO);
  visit("SubCall", post.SubCall);
  visit("SubNomCode", post.SubNomCode);
  visit("SubRet", post.SubRet);
  visit("Initz", post.Initz);
  visit("Rapz", post.Rapz);
  visit("loop", post.loop);
  visit("zmove", post.zmove);
  visit("rzmove", post.rzmove);
  visit("r", post.r);
  visit("Sub", post.Sub);
  visit("Par", post.Par);
  visit("UseMacro", post.UseMacro);
  visit("FEnable", post.FEnable);
  visit("PEnable", post.PEnable);
  visit("CEnable", post.CEnable);
  visit("PatEnable", post.PatEnable);
  visit("FStart", post.FStart);
  visit("FEnd", post.FEnd);
  visit("PStart", post.PStart);
  visit("PEnd", post.PEnd);
  visit("CStart", post.CStart);
  visit("CEnd", post.CEnd);
}

}  // namespace

void ReadPostSettings(const TRegIniFile& key, PostData& post) {
  ForEachStoredValue(post, Overloaded{
                               [&](const char* name, std::string& value) {
                                 // The current value is the default, so a name missing from the
                                 // key leaves the field as it was.
                                 value = key.ReadString(PostSection, name, value);
                               },
                               [&](const char* name, double& value) {
                                 value = key.ReadFloat(PostSection, name, value);
                               },
                               [&](const char* name, int32_t& value) {
                                 value = key.ReadInteger(PostSection, name, value);
                               },
                               // Flags are stored as integers 0 and 1.
                               [&](const char* name, bool& value) {
                                 // Any non-zero integer reads as true.
                                 value = key.ReadInteger(PostSection, name, value ? 1 : 0) != 0;
                               },
                           });
}

bool WritePostSettings(TRegIniFile& key, const PostData& post) {
  bool written = true;
  ForEachStoredValue(post, Overloaded{
                               [&](const char* name, const std::string& value) {
                                 // The call comes before "&& written", so every value is still
                                 // written after one fails, and the result is false if any failed.
                                 written = key.WriteString(PostSection, name, value) && written;
                               },
                               [&](const char* name, double value) {
                                 written = key.WriteFloat(PostSection, name, value) && written;
                               },
                               [&](const char* name, int32_t value) {
                                 written = key.WriteInteger(PostSection, name, value) && written;
                               },
                               [&](const char* name, bool value) {
                                 written =
                                     key.WriteInteger(PostSection, name, value ? 1 : 0) && written;
                               },
                           });
  return written;
}
