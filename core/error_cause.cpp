/*
 * Maps an errno value to a French phrase for the end of a file error message, folding related
 * codes into one phrase and giving the bare number for any code it does not list.
 */
#include "core/error_cause.h"

#include <cerrno>

namespace zelto {

std::string error_cause(int err) {
  switch (err) {
    case 0: return "erreur d'écriture";
    case EACCES:
    case EPERM: return "accès refusé";
    case EROFS: return "le support est en lecture seule";
    case ENOSPC: return "le disque est plein";
#ifdef EDQUOT
    case EDQUOT: return "le quota du disque est atteint";
#endif
    case EFBIG: return "le fichier dépasse la taille permise";
    case EISDIR: return "un dossier porte ce nom";
    case ENOENT: return "le dossier n'existe pas";
    case ENOTDIR: return "une partie du chemin n'est pas un dossier";
    case ENAMETOOLONG: return "le chemin est trop long";
    case ELOOP: return "trop de liens symboliques dans le chemin";
    case EIO: return "erreur de lecture ou d'écriture sur le disque";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case EBUSY:
    case ETXTBSY: return "le fichier est occupé";
    case EBADF: return "la sortie est fermée";
    case EPIPE: return "le programme qui lisait la sortie s'est arrêté";
    // Any code not listed gives its number, so the message still tells the codes apart.
    default: return "erreur système n° " + std::to_string(err);
  }
}

}  // namespace zelto
