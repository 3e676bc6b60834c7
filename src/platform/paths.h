#pragma once
// The program finds all its own data (A, B, C, D, D3) in the folder of its executable, however it
// was started. Tests point it elsewhere with set_program_folder.
#include <string>

// The folder of the executable, without a trailing separator.
std::string program_folder();
void set_program_folder(const std::string& folder); // empty: back to the executable's folder

// Whether this copy was installed (by its package or `cmake --install`): the install step leaves a
// mark beside the program that a build folder never holds.
bool installed_copy();
extern const char* const install_mark; // the mark's file name

// Whether the file lies in the program folder or below it (the shipped examples and data), links
// resolved: a merged /usr reaches /usr/lib through /lib.
bool in_program_folder(const std::string& path);

// This platform's path separator.
constexpr char path_separator = '/';

// Joins folder and name with one separator between them.
std::string join_path(const std::string& folder, const std::string& name);
// The part of the path before its last separator (empty when there is none).
std::string folder_of(const std::string& path);
// The part after the last separator.
std::string file_name_of(const std::string& path);
bool file_exists(const std::string& path);
// Whether the path's bytes come back unchanged from the text the file functions take: a name that
// is not valid UTF-8 would reach another file (or none), the one whose name holds the replacement
// character in its place.
bool path_is_text(const std::string& path);
// Whether new files can be made in the folder, tried for real: permission bits say nothing to an
// administrator, nor on a read-only file system.
bool folder_takes_new_files(const std::string& folder);
bool remove_file(const std::string& path);
