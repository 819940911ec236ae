// The cause of a failed file or stream operation, in the user's words: what follows the
// colon in "Impossible d'écrire le fichier « … » : le disque est plein."
#pragma once

#include <string>

namespace zelto {

// The French cause of the system error `err` (an errno value); the usual ones by name,
// any other by its number. 0 (a write that failed without telling why) is "erreur
// d'écriture".
std::string error_cause(int err);

}  // namespace zelto
