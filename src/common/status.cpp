/*
 * Maps common errno values to short Turkish texts. Any other number falls back to the C library's
 * strerror text.
 */
#include "common/status.h"

#include <cerrno>
#include <cstring>

namespace kavrel {

std::string systemErrorText(int errnum) {
    switch (errnum) {
        case ENOENT:
            return "dosya ya da klasör bulunamadı";
        case EACCES:
        // Both are denied permission to the user, so they share one text.
        case EPERM:
            return "erişim izni yok";
        case ENOSPC:
            return "diskte yer kalmadı";
        case EROFS:
            return "salt okunur dosya sistemi";
        case EISDIR:
            return "bu bir klasör";
        case ENOTDIR:
            return "yolun bir parçası klasör değil";
        case ENAMETOOLONG:
            return "dosya adı çok uzun";
        case EIO:
            return "giriş/çıkış hatası";
        case ENOMEM:
            return "bellek yetmedi";
        default:
            return std::strerror(errnum);
    }
}

}  // namespace kavrel
