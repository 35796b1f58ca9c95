// The forms of depth passes a path NC program can take, for tests that run a program in each.
#pragma once

#include <string>
#include <vector>

#include "holes/hole_records.h"
#include "path/post_data.h"

struct PassForm {
  std::string Name;
  PostData Post;
};

// Depth passes as custom-macro loops (WHILE and GOTO-IF) and written out, each inline and called
// as a sub-program; the program part ends with M30, the file and cycle parts are off.
std::vector<PassForm> DepthPassForms();

// The depth of each pass the form runs for the tool's R, Q and Z, in order: a macro loop from R
// down by Q while at or above Z, then Z; written-out passes R and as many whole steps towards Z
// as fit before it, then Z.
std::vector<double> PassDepths(const PostData& post, const TTOOLAT& tool);
