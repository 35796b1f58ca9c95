// The names a pocket's passes and links are labelled with.
#pragma once

// The finishing pass, at the cutter radius from the walls and islands; each element is labelled
// with it and a running number.
inline constexpr char kFinishPass[] = "fine";

// The last pass, the finishing allowance inside the finishing pass; labelled as the finishing pass.
inline constexpr char kLastPass[] = "last";

// A link into pass n is labelled with the word, n and the end ("pass3link").
inline constexpr char kPassLinkWord[] = "pass";
inline constexpr char kPassLinkEnd[] = "link";

// A corner rounded by GainR is labelled as the element before it with this after it.
inline constexpr char kGainRSuffix[] = "_add_GainR";
