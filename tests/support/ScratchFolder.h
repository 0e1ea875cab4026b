/*
 * Gives a test a randomly named folder under the system's temporary directory, with helpers to
 * read, write and count files there. The object owns the folder from constructor to destructor, so
 * it cannot be copied: two owners would remove the same one.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

/// A new, empty folder for one test's files, removed with them afterwards.
class ScratchFolder {
 public:
  ScratchFolder() { std::filesystem::create_directory(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // Takes up a failed removal, which would otherwise throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::string PathOf(const char* name) const { return (path_ / name).string(); }
  // Counts the top level only.
  auto CountEntries() const {
    return std::distance(std::filesystem::directory_iterator(path_), {});
  }

  std::string Read(const char* name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  const std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / ("zintra" + std::to_string(std::random_device()()));
};
