#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace QmTest {

// A loopback game server for tests and by-hand runs: HTTPS with a
// self-signed 127.0.0.1 certificate made at start, bound to 127.0.0.1 only.
// Answers "/<project>-<platform>/[<pid>/]<method>?..." with the reply
// envelope after checking the signature and, unless its reply is scripted, that
// a game method carries the arguments and form fields it needs (error 4, as a
// live server answers); each method can be scripted to answer with data or to
// misbehave in one way.
class TestServer {
public:
    enum class EFault {
        None,
        // Holds the reply until ReleaseDelayed or Stop: past any time-out.
        Delay,
        BadJson,
        // A "response" block nested past the client's depth cap.
        DeepNesting,
        // A valid envelope just over 8 MiB.
        Oversized,
        // The error block the server gives a bad signature.
        WrongSignature,
        // A redirect to the same host and pid, every time.
        RedirectLoop,
        // HTTP 500 with a valid envelope body.
        Http500,
        // Headers and part of the body, then the connection is closed.
        DropMidReply,
        // Server error blocks with codes 4 and 6.
        FatalCode4,
        SessionCode6,
        // HTTP 302 to the same URL, every time; and to the plain-HTTP form of it.
        HttpRedirectLoop,
        HttpRedirectToPlain,
    };

    // Misbehaviours of the static content host, per file.
    enum class EStaticFault {
        None,
        // The file with one byte more at its end.
        WrongSize,
        // The file with its first byte changed: the right size, another CRC.
        WrongCrc,
        // Headers for the whole file, half of it, then the connection is closed.
        Truncated,
        // Holds the reply until ReleaseDelayed or Stop.
        Slow,
        NotFound,
        Http500,
    };

    // A player account of the built-in game replies: the last uploaded save
    // and who uploaded it when.
    struct Account {
        std::uint32_t userId = 0;
        std::string platformId;
        // The "syncData" object as uploaded; empty: none yet.
        std::string syncData;
        std::string lastSyncDevice;
        std::int64_t lastSyncStamp = 0;
        std::string type = "user";
    };

    struct Options {
        std::filesystem::path dir;
        std::string project = "quillmere";
        std::string key = "0123456789abcdef01234567";
        // 0: any free port.
        int port = 0;
        // The "system.time" of every reply; 0: the server's clock.
        std::uint64_t serverTime = 0;
        // The clock starts at serverTime when the server is made and runs on
        // by elapsedMs (the steady clock unless a test steps its own).
        bool serverTimeRuns = false;
        std::function<std::uint64_t()> elapsedMs = {};
        std::string origin = "quillmere";
        std::string pid = "1";
        // Off: unsigned requests are answered too (for plain HTTP client tests).
        bool checkSignature = true;
        // A library document (JSON text) put on the static host at every
        // library the built-in "initV3" reply announces, where no file is yet;
        // empty: only the files put there.
        std::string libraryDocument = {};
        // By player language: the document announced instead to a player of
        // that language, under a path of its own.
        std::map<std::string, std::string> localeLibraryDocuments = {};
    };

    // One request as the server read it.
    struct Received {
        std::string httpMethod;
        std::string platform;
        std::string pid;
        std::string method;
        std::string target;
        std::vector<std::pair<std::string, std::string>> args;
        std::map<std::string, std::string> form;
        std::string transferEncoding;
        bool signatureValid = false;
    };

    static constexpr int SIGNATURE_ERROR_CODE = 3;
    // The answer to a game method without an argument or form field it needs.
    static constexpr int REQUIRED_PARAMETER_ERROR_CODE = 4;

    explicit TestServer(Options options);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Makes the certificate, binds and starts serving; returns the port.
    // Started again after Stop, it binds the port it had and keeps its accounts.
    int Start();
    void Stop();

    int Port() const { return _port; }
    // "127.0.0.1:<port>".
    std::string Host() const;
    const std::filesystem::path& CaFile() const { return _caFile; }
    const std::string& Key() const { return _options.key; }
    // The "system.time" of the next reply, in milliseconds.
    std::uint64_t ServerTime() const;

    // The "response" block of a method's replies (JSON text). Without one the
    // game's methods get the built-in replies: "initV3" registers or names an
    // account and points back to this server (three library entries, window
    // texts, A/B tests; the libraries at "library/<libver>", the production
    // libver "" at "library/production"), "authorize" and "sync.getData" give the account's
    // stored copy, "sync.setData" keeps {"syncData":...} with the device hash
    // and the stamp; others get "{}".
    void SetReply(const std::string& method, std::string responseJson);
    // The account of a server id, if it exists.
    std::optional<Account> AccountOf(const std::string& platformId) const;
    // Makes or changes an account, as an administrator would.
    void PutAccount(Account account);
    void SetFault(const std::string& method, EFault fault);
    // The next reply of the method is a redirect to host and pid.
    void RedirectOnce(const std::string& method, std::string host, std::string pid);
    // The next reply of the method is this body as it stands, no envelope added.
    void SetRawOnce(const std::string& method, std::string body);
    void ReleaseDelayed();

    std::vector<Received> Requests() const;
    // Blocks until the server has taken count requests (or is stopped); for
    // callers that must know a request is being held.
    bool WaitForRequests(std::size_t count);

    // The static content host: files under StaticDir() answered at
    // "/static/<path>". The base without a scheme, as the client settings take it.
    std::string StaticHost() const { return Host() + "/static"; }
    std::filesystem::path StaticDir() const { return _options.dir / "static"; }
    // Writes a file of the host (path relative to StaticDir, folders made).
    void PutStatic(const std::string& path, const std::string& bytes);
    void SetStaticFault(const std::string& path, EStaticFault fault);
    // Puts on the static host every package the list folder/HostedPackages.txt
    // names (the content builder's --hosted output), each at its file name
    // below the folder under (a project's base); returns how many. Throws
    // std::runtime_error on a missing or bad list or a file name outside the host.
    // A library announced afterwards gives each of these packages that it
    // hosts (a row of its id not in the build) the size and CRC-32 served, as
    // a live server's library does.
    std::size_t PutHostedPackages(const std::filesystem::path& folder, const std::string& under = {});
    // A library document as this server announces it: with those sizes and
    // CRCs; a document that is not a library, or hosts none of them, as it is.
    std::string ServedLibrary(const std::string& document) const;
    // The paths asked for (normalised), in order of arrival.
    std::vector<std::string> StaticRequests() const;
    // Blocks until the static host has been asked count times (or is stopped).
    bool WaitForStaticRequests(std::size_t count);

    // The lower-case MD5 signature of the signed parts, as the client computes it.
    static std::string Sign(const std::string& authvars, const std::string& format, const std::string& args,
                            const std::string& key);

private:
    struct Script {
        std::string reply = "{}";
        bool scripted = false;
        EFault fault = EFault::None;
        std::string redirectHost;
        std::string redirectPid;
        std::string rawOnce;
    };
    struct Answer {
        int status = 200;
        std::string body;
        bool drop = false;
        bool hold = false;
        std::string location = {};
    };

    Answer Handle(Received& received);
    Answer HandleStatic(const std::string& path);
    std::string Envelope(const std::string& blocks) const;
    // The built-in reply of a game method; takes the lock.
    std::string GameReply(const Received& received, const std::string& authvars);
    // The URL of a library on the static host; puts the library document there
    // when the options hold one. Called under the lock.
    std::string AnnounceLibrary(const std::string& libver, const std::string& language = {});
    std::string StampHostedPackages(const std::string& document) const;
    void MakeCertificate();

    Options _options;
    std::uint64_t _clockOrigin = 0;
    std::filesystem::path _caFile;
    std::filesystem::path _keyFile;
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<bool> _listenEnded{false};

    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::map<std::string, Script> _scripts;
    std::map<std::string, Account> _accounts;
    std::vector<Received> _received;
    std::map<std::string, EStaticFault> _staticFaults;
    std::vector<std::string> _staticRequests;
    struct HostedPackage {
        std::uint32_t crc = 0;
        std::size_t size = 0;
    };
    std::map<std::int64_t, HostedPackage> _hostedPackages;
    bool _released = false;
    bool _stopping = false;
};

} // namespace QmTest
