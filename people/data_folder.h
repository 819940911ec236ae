// Where the saved-people file lives: the user's data folder followed by "Zelto", or, when
// that folder cannot be made, a "Sirvanel" folder beside the program. Worked out the same
// way by the window and by `zelto export --people`, so both always use the same file;
// nothing is written anywhere else.
#pragma once

#include <filesystem>
#include <string>

namespace people {

struct DataFolder {
  std::filesystem::path path;  // always ends with "/"
  bool usable = false;         // false: not even the fallback folder could be made
};

// The user's per-user data folder, without creating it: XDG_DATA_HOME when it is an
// absolute path, ~/.local/share otherwise. Empty without a home folder.
std::filesystem::path user_data_folder();

// The folder of the program the user started. The windowed program is started through
// `zelto`, which names its own folder in ZELTO_PROGRAM_DIR: the folder the user knows is
// that of `zelto`.
std::filesystem::path program_folder();

// Chooses and creates the data folder from the user's data folder (may be empty or
// blank) and the program's folder.
DataFolder choose_data_folder(const std::string& donnees_utilisateur, const std::filesystem::path& programme);

// The data folder of this user and this program.
DataFolder data_folder();

}  // namespace people
