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
    /// Closes the connection in the middle of the answer, as a network that fails would.
    bool hangUp = false;
};

} // namespace server
