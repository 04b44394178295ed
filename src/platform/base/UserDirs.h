#pragma once
// The player's own folders as the desktop names them (xdg-user-dir): the documents folder is
// $XDG_DOCUMENTS_DIR when set, else the XDG_DOCUMENTS_DIR line of
// ${XDG_CONFIG_HOME:-~/.config}/user-dirs.dirs ("$HOME/..." or an absolute path), else
// ~/Documents. Relative paths are not folders a player chose and are passed over.
#include <filesystem>

namespace sw {

std::filesystem::path DocumentsDir();

// A base folder of the XDG rules: $variable when it is an absolute path (a relative one is to be
// ignored), else $HOME/homeFallback ("~/.config" for XDG_CONFIG_HOME); empty without a home.
std::filesystem::path XdgBaseDir(const char* variable, const char* homeFallback);

}  // namespace sw
