// A temporary folder for one test.
#pragma once

#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it (even
// after a test took away its write permission). Throws when no folder can be made, which fails
// the test that wanted it.
class TempFolder {
 public:
  // The folder's name is the prefix and six random characters.
  explicit TempFolder(const std::string& prefix = "vextral-tests-");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return Folder; }
  // Path of a file name inside the folder.
  std::string File(const std::string& name) const { return Folder + "/" + name; }
  // Writes the lines into the folder, each ended by CR LF; returns the file's path.
  std::string Write(const std::string& name, const std::vector<std::string>& lines) const;
  // Names of the entries in the folder, sorted, joined by "|".
  std::string Listing() const;

 private:
  std::string Folder;
};
