/*
 * Loads and saves the POST output settings under ZunbelKey through TRegIniFile, in the sections
 * "post" and "post2". LoadPost passes each member's current value as the default, so a name
 * missing from the registry keeps what the caller had set. SavePost writes every member even after
 * a failed write and reports whether all the writes succeeded. Both functions handle the same
 * seventeen names in the same order, so a new setting has to be added to each of them.
 */
#include "post_registry.h"

#include "platform/registry.h"
#include "settings/setting_registry.h"

void LoadPost(POST& post) {
  const TRegIniFile key(ZunbelKey);
  post.ProgNO = key.ReadString("post", "ProgNO", post.ProgNO);
  post.SubCall = key.ReadString("post", "SubCall", post.SubCall);
  post.SubNomCode = key.ReadString("post", "SubNomCode", post.SubNomCode);
  post.SubRet = key.ReadString("post", "SubRet", post.SubRet);
  // Initz is read as a float, Par as a bool and NCount as an integer; the typed reader has to
  // match the writer used in SavePost.
  post.Initz = key.ReadFloat("post", "Initz", post.Initz);
  post.Par = key.ReadBool("post", "Par", post.Par);
  post.PStart = key.ReadString("post", "PStart", post.PStart);
  post.PEnd = key.ReadString("post", "PEnd", post.PEnd);
  post.CStart = key.ReadString("post", "CStart", post.CStart);
  post.CEnd = key.ReadString("post", "CEnd", post.CEnd);
  post.MacCall = key.ReadString("post2", "MacCall", post.MacCall);
  post.MacReturn = key.ReadString("post2", "MacReturn", post.MacReturn);
  post.NonCall = key.ReadString("post2", "NonCall", post.NonCall);
  post.macrodecode = key.ReadBool("post2", "macrodecode", post.macrodecode);
  post.dec3 = key.ReadBool("post2", "dec3", post.dec3);
  post.NCount = key.ReadInteger("post2", "NCount", post.NCount);
  post.sametoolpacking = key.ReadBool("post2", "sametoolpacking", post.sametoolpacking);
}

bool SavePost(const POST& post) {
  TRegIniFile key(ZunbelKey);
  bool ok = key.WriteString("post", "ProgNO", post.ProgNO);
  // The write is placed before "&& ok" so that it still runs after an earlier failure; "ok &&
  // Write" would short-circuit and skip every later write.
  ok = key.WriteString("post", "SubCall", post.SubCall) && ok;
  ok = key.WriteString("post", "SubNomCode", post.SubNomCode) && ok;
  ok = key.WriteString("post", "SubRet", post.SubRet) && ok;
  ok = key.WriteFloat("post", "Initz", post.Initz) && ok;
  ok = key.WriteBool("post", "Par", post.Par) && ok;
  ok = key.WriteString("post", "PStart", post.PStart) && ok;
  ok = key.WriteString("post", "PEnd", post.PEnd) && ok;
  ok = key.WriteString("post", "CStart", post.CStart) && ok;
  ok = key.WriteString("post", "CEnd", post.CEnd) && ok;
  ok = key.WriteString("post2", "MacCall", post.MacCall) && ok;
  ok = key.WriteString("post2", "MacReturn", post.MacReturn) && ok;
  ok = key.WriteString("post2", "NonCall", post.NonCall) && ok;
  ok = key.WriteBool("post2", "macrodecode", post.macrodecode) && ok;
  ok = key.WriteBool("post2", "dec3", post.dec3) && ok;
  ok = key.WriteInteger("post2", "NCount", post.NCount) && ok;
  // The last result is folded in the same way, so the return is true only when all seventeen
  // writes returned true.
  return key.WriteBool("post2", "sametoolpacking", post.sametoolpacking) && ok;
}
