// The failure form of the writers and generators: they return false and put the reason into
// the string the caller passed (nullptr when the caller does not want it).
#pragma once

#include <string>

// Puts the reason into *reason when one is wanted; returns false, so that a writer can end with
// `return Fail(reason, "...")`.
bool Fail(std::string* reason, std::string message);
