#pragma once

#include <string>

namespace server {

enum class HttpStatus { eOk = 200, eBadRequest = 400, eUnauthorized = 401, eNotFound = 404, eInternalError = 500 };

/// One request of the game.
struct Call {
    std::string name;
    std::string ticket;
    std::string body;
};

struct Reply {
    HttpStatus status = HttpStatus::eOk;
    std::string body;
};

} // namespace server
