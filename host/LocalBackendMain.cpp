// wren_backend ACCOUNTS_FILE: prints its address, and serves until its standard input is closed.

#include "server/HttpServer.h"
#include "server/LocalBackend.h"

#include <iostream>
#include <limits>

int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("Usage: wren_backend ACCOUNTS_FILE");
    server::LocalBackend service(argv[1]);
    const server::HttpServer http([&](const server::Call& call) { return service.answer(call); });
    std::cout << http.getAddress() << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
