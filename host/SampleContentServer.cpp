// A small content server for trying the shell by hand: serves a folder (the packer's
// server/ tree) over HTTP on 127.0.0.1 and prints every request with its answer. For local
// use only; it listens on the loopback address and nowhere else.

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    CLI::App app{"Serves a content server folder on 127.0.0.1 and prints each request"};
    std::string root = "run/content/server";
    int port = 8080;
    app.add_option("--root", root, "The folder to serve (the packer's server/ folder)")
        ->capture_default_str();
    app.add_option("--port", port, "Port on 127.0.0.1 (0: any free port)")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        std::fprintf(stderr, "content_server: %s is not a folder\n", root.c_str());
        return 1;
    }
    httplib::Server server;
    // An answer goes out as headers, then body: with Nagle's algorithm on, the body of every
    // answer after the first on a kept-alive connection waits for the client's delayed
    // acknowledgement of the headers (some 40 ms a request).
    server.set_tcp_nodelay(true);
    // The mount refuses paths that would leave the folder.
    if (!server.set_mount_point("/", root)) {
        std::fprintf(stderr, "content_server: cannot serve %s\n", root.c_str());
        return 1;
    }
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::printf("%s %s -> %d (%zu bytes)\n", request.method.c_str(), request.target.c_str(),
                    response.status, response.body.size());
        std::fflush(stdout);
    });

    const char* host = "127.0.0.1";
    if (port == 0) {
        port = server.bind_to_any_port(host);
        if (port < 0) {
            std::fprintf(stderr, "content_server: cannot bind a port on %s\n", host);
            return 1;
        }
    } else if (!server.bind_to_port(host, port)) {
        std::fprintf(stderr, "content_server: cannot listen on %s:%d (in use?)\n", host, port);
        return 1;
    }
    std::printf("serving %s on http://%s:%d/\n", std::filesystem::absolute(root).string().c_str(), host,
                port);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
