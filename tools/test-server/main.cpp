// qm-test-server: the loopback game server, by hand.
#include "TestServer.h"

#include "Crypto/Crypto.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

// Runs one loopback game server for a fixed time and then exits. The command line is turned into a
// TestServer::Options, with the library documents read into memory before the server is made.
// Hosted packages go in next, then the server starts, the key file is written and the host and
// file paths are printed for the caller. The main thread then only sleeps until the lifetime is
// over. Bad arguments, unreadable files and exceptions from the server end the run with a non-zero
// code.
int main(int argc, char** argv)
{
    CLI::App cli{"Loopback HTTPS game server on 127.0.0.1 for tests and by-hand runs"};
    int port = 8443;
    std::string dir;
    int lifetime = 600;
    cli.add_option("--port", port, "TCP port on 127.0.0.1 (0: any free one)")->check(CLI::Range(0, 65535));
    cli.add_option("--dir", dir, "folder for the CA file and the signing key")->required();
    cli.add_option("--lifetime", lifetime, "seconds before the server stops")->check(CLI::PositiveNumber);
    std::string library = QM_TEST_SERVER_LIBRARY;
    cli.add_option("--library", library, "the library document served for every library announced")
        ->check(CLI::ExistingFile)
        ->capture_default_str();
    std::vector<std::string> localeLibraries;
    cli.add_option("--locale-library", localeLibraries,
                   "LANGUAGE=FILE: the library document announced instead to players of that language");
    std::string packages;
    cli.add_option("--packages", packages,
                   "folder of the packages the static host serves, as the content builder's --hosted writes it "
                   "(default: the build's)");
    std::uint64_t time = 0;
    cli.add_option("--time", time, "server time in Unix milliseconds at start; the clock runs on from there")
        ->check(CLI::PositiveNumber);
    // The macro returns from main on a bad argument and also on --help, so nothing below runs in
    // either case.
    CLI11_PARSE(cli, argc, argv);

    QmTest::TestServer::Options options;
    options.dir = dir;
    options.port = port;
    options.serverTime = time;
    options.serverTimeRuns = true;
    // A fresh signing key every run, kept where only this user can read it.
    options.key = Engine::Crypto::ToHex(Engine::Crypto::RandomBytes(12));
    {
        std::ifstream in(library, std::ios::binary);
        options.libraryDocument.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The buffer iterators leave the stream's flags alone, so this catches a file that did not
        // open; an empty file passes and leaves no library document.
        if (!in.good() && !in.eof()) {
            std::cerr << "qm-test-server: cannot read " << library << "\n";
            return 1;
        }
    }
    for (const std::string& entry : localeLibraries) {
        const std::size_t equals = entry.find('=');
        // "de=lib.json" splits into "de" and "lib.json", and later equals signs stay in the path.
        // Without the npos case, npos + 1 would wrap to 0 and open the whole entry as a file.
        std::ifstream in(equals == std::string::npos ? std::string() : entry.substr(equals + 1), std::ios::binary);
        if (equals == 0 || equals == std::string::npos || !in) {
            std::cerr << "qm-test-server: --locale-library wants LANGUAGE=FILE, not " << entry << "\n";
            return 1;
        }
        options.localeLibraryDocuments[entry.substr(0, equals)].assign(std::istreambuf_iterator<char>(in),
                                                                       std::istreambuf_iterator<char>());
    }
    try {
        QmTest::TestServer server(options);
        // The build's hosted packages go on the static host unless there are none yet.
        if (!packages.empty())
            server.PutHostedPackages(packages);
        else if (std::filesystem::exists(std::filesystem::path(QM_TEST_SERVER_PACKAGES) / "HostedPackages.txt"))
            server.PutHostedPackages(QM_TEST_SERVER_PACKAGES);
        server.Start();
        const std::filesystem::path keyFile = std::filesystem::path(dir) / "server-key";
        {
            // The mode is narrowed while the file is still empty, before the key is written.
            std::ofstream out(keyFile, std::ios::trunc);
            ::chmod(keyFile.c_str(), 0600);
            out << options.key;
            out.close(); // the key reaches the disk only here
            // Tested after close, since a failed flush shows only then.
            if (!out)
                throw std::runtime_error("cannot write " + keyFile.string());
        }
        // Printed last, so a caller that reads these lines finds the port bound and the key
        // written; endl flushes them before the long sleep.
        std::cout << "host " << server.Host() << "\nca-file " << server.CaFile().string() << "\nkey-file "
                  << keyFile.string() << std::endl;
        std::this_thread::sleep_for(std::chrono::seconds(lifetime));
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "qm-test-server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
