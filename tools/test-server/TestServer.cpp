#include "TestServer.h"

#include "Crypto/Crc32.h"
#include "Crypto/Crypto.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace QmTest {

namespace {

// Percent-decodes one piece of a query. An escape needs two hex digits after the sign, so "a%20b"
// gives "a b", while "%4" at the end or "%zz" is copied as it stands. With plusIsSpace a literal
// '+' becomes a space, but "%2B" still gives a plus, because decoded bytes are pushed without that
// test.
std::string Decode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            const char digits[3] = {text[i + 1], text[i + 2], '\0'};
            out.push_back(static_cast<char>(std::strtol(digits, nullptr, 16)));
            // Skips the two digits; the loop's own step then passes the '%'.
            i += 2;
            continue;
        }
        out.push_back(plusIsSpace && text[i] == '+' ? ' ' : text[i]);
    }
    return out;
}

// Keeps empty parts, so "a//b" gives "a", "" and "b", and an empty text gives one empty part. The
// views point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text = text.substr(at + 1);
    }
}

// Writes a file through a callback that returns nonzero on success, as OpenSSL's PEM writers do.
// The mode is set while the file is still empty, so a private key is never on disk under wider
// permissions than asked for.
void WriteFile(const std::filesystem::path& path, const std::function<int(FILE*)>& write, mode_t mode)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        throw std::runtime_error("test server: cannot write " + path.string());
    ::chmod(path.c_str(), mode);
    const int ok = write(file);
    // The last of the text reaches the disk only at the close.
    const bool closed = std::fclose(file) == 0;
    // Tested only after the close, so the file is closed also when the callback reports a failure.
    if (!ok || !closed)
        throw std::runtime_error("test server: cannot write " + path.string());
}

// Adds one extension given in OpenSSL's text form. The "hash" form of the subject key identifier
// is computed from the certificate's public key, so the key must be set before this is called.
void AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate stands as both issuer and subject, since it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        throw std::runtime_error("test server: cannot make a certificate extension");
    // Position -1 appends. The certificate takes a copy, so the extension made here is still ours
    // to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// What each game method cannot go without, as a live server checks before
// it answers: query arguments ("a|b": one of them) and form fields.
struct RequiredParameters {
    const char* method;
    std::vector<const char*> args;
    std::vector<const char*> form;
};

// The table is built on the first call and kept. A method that has no row, such as one only a test
// scripts, is not checked for parameters at all.
const std::vector<RequiredParameters>& GameMethodParameters()
{
    static const std::vector<RequiredParameters> table{
        {"initV3", {"register|viewer_id", "language", "initLibrary", "libraryList", "sessionId"}, {}},
        {"authorize", {"sessionId"}, {}},
        {"ab.startV3", {"fitAb", "version", "sessionId"}, {}},
        {"billing.get", {"timestamp"}, {}},
        {"stat.send", {"safe", "test"}, {"message"}},
        {"sync.getData", {"sessionId"}, {}},
        {"sync.setData", {"deviceHash", "sessionId", "version"}, {"game"}},
        {"takeRewards", {"ids"}, {}},
        {"log", {"index", "type"}, {"doc"}},
    };
    return table;
}

// The first parameter the request lacks; empty when it has them all.
std::string MissingParameter(const TestServer::Received& received)
{
    for (const RequiredParameters& method : GameMethodParameters()) {
        if (received.method != method.method)
            continue;
        // Presence alone counts: "sessionId=" with no value passes. For "register|viewer_id"
        // either name will do, and when both are absent the whole text "register|viewer_id" is
        // returned and ends up in the error message.
        for (const char* alternatives : method.args) {
            bool found = false;
            for (std::string_view name : Split(alternatives, '|'))
                found = found || std::any_of(received.args.begin(), received.args.end(), [name](const auto& arg) {
                            return arg.first == name;
                        });
            if (!found)
                return alternatives;
        }
        for (const char* field : method.form)
            if (!received.form.count(field))
                return field;
    }
    return {};
}

} // namespace

// A caller may supply its own millisecond clock to control the passing of time; otherwise the
// steady clock is used, which does not jump when the system time is changed.
TestServer::TestServer(Options options) : _options(std::move(options))
{
    if (!_options.elapsedMs)
        _options.elapsedMs = [] {
            return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now().time_since_epoch())
                                                  .count());
        };
    // Read once the clock is certain to exist. ServerTime measures from this point, so a running
    // server time starts at construction and not at Start.
    _clockOrigin = _options.elapsedMs();
}

// The listening thread must be joined before its std::thread member is destroyed, or the program
// would terminate.
TestServer::~TestServer() { Stop(); }

std::string TestServer::Host() const { return "127.0.0.1:" + std::to_string(_port); }

// Sorts the three parts before joining them, so their order in the request does not matter. An
// empty part still adds its "&": with no authvars, "format=json" and "a=1" are hashed as
// "&a=1&format=json&" followed by the key. Handle must pass the parts in the same decoded form the
// client signed.
std::string TestServer::Sign(const std::string& authvars, const std::string& format, const std::string& args,
                             const std::string& key)
{
    std::array<std::string, 3> parts{authvars, format, args};
    std::sort(parts.begin(), parts.end());
    const std::string joined = parts[0] + "&" + parts[1] + "&" + parts[2] + "&" + key;
    return Engine::Crypto::ToHex(Engine::Crypto::Md5(Engine::Crypto::ToBytes(joined)));
}

void TestServer::MakeCertificate()
{
    std::filesystem::create_directories(_options.dir);
    _caFile = _options.dir / "test-server-ca.pem";
    _keyFile = _options.dir / "test-server-tls.key";
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert)
        throw std::runtime_error("test server: cannot make a key");
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    // Taken from the clock so that successive certificates with this same name get different
    // serials; the mask keeps the number positive and within 31 bits.
    ASN1_INTEGER_set(X509_get_serialNumber(cert),
                     static_cast<long>(std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff));
    // Valid from an hour ago, so that a client whose clock runs a little behind does not find it
    // not yet valid. The end is seven days ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    // The host is an address, so clients compare it with an IP entry here; a DNS entry with the
    // same text would not match.
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(cert, NID_subject_key_identifier, "hash");
    // The signature covers the fields and extensions above, so it has to come after the last of
    // them.
    X509_sign(cert, key, EVP_sha256());
    try {
        WriteFile(
            _caFile, [cert](FILE* f) { return PEM_write_X509(f, cert); }, 0644);
        WriteFile(
            _keyFile, [key](FILE* f) { return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); },
            0600);
    } catch (...) {
        // OpenSSL's objects have no destructors, so a failed write must free them here before the
        // error goes on to Start's caller.
        X509_free(cert);
        EVP_PKEY_free(key);
        throw;
    }
    X509_free(cert);
    EVP_PKEY_free(key);
}

// Returns the bound port once the server is accepting connections. A failed set-up or bind throws
// instead.
int TestServer::Start()
{
    MakeCertificate();
    _server = std::make_unique<httplib::SSLServer>(_caFile.c_str(), _keyFile.c_str());
    if (!_server->is_valid())
        throw std::runtime_error("test server: TLS set-up failed");
    // Serves GET and POST alike, on the library's request threads. Handle fills in the parsed
    // fields of the record, which is stored only afterwards, so a test woken by WaitForRequests
    // sees the parsed request and the account changes it caused.
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Received received;
        received.httpMethod = request.method;
        // The raw target keeps the query and its percent signs, which Handle needs to tell an
        // encoded '=' from a plain one.
        received.target = request.target.empty() ? request.path : request.target;
        received.transferEncoding = request.get_header_value("Transfer-Encoding");
        for (const auto& [name, part] : request.files)
            received.form[name] = part.content;
        Answer answer = Handle(received);
        {
            std::unique_lock lock(_lock);
            _received.push_back(received);
            _changed.notify_all();
            // The request is already recorded and announced at this point, so a test can wait for
            // it, look around, and then call ReleaseDelayed. The wait gives up the lock, and Stop
            // ends it too.
            if (answer.hold)
                _changed.wait(lock, [this] { return _released || _stopping; });
        }
        response.status = answer.status;
        if (!answer.location.empty())
            response.set_header("Location", answer.location);
        if (answer.drop) {
            // Promises four times the bytes it sends and then breaks off, so the client sees a
            // body shorter than the announced length. For a 100-byte reply cut to 50 by Handle,
            // 200 are announced. The body is captured by value because the provider runs after
            // this handler has returned.
            response.set_content_provider(answer.body.size() * 4, "application/json",
                                          [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size());
                                              return false;
                                          });
            return;
        }
        response.set_content(answer.body, "application/json");
    };
    _server->Get("/static/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Answer answer = HandleStatic(request.matches[1].str());
        // HandleStatic has recorded the path by now, so a held download already counts for
        // WaitForStaticRequests.
        if (answer.hold) {
            std::unique_lock lock(_lock);
            _changed.wait(lock, [this] { return _released || _stopping; });
        }
        response.status = answer.status;
        if (answer.drop) {
            // Here the announced size is the file's true one and only half arrives: 5 bytes of 10,
            // then the connection breaks off.
            const std::size_t half = answer.body.size() / 2;
            response.set_content_provider(answer.body.size(), "application/octet-stream",
                                          [body = answer.body, half](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), half);
                                              return false;
                                          });
            return;
        }
        response.set_content(answer.body, "application/octet-stream");
    });
    const std::string pattern = "/" + _options.project + "-.*";
    _server->Get(pattern, handler);
    _server->Post(pattern, handler);
    // Without the library's SO_REUSEPORT: a second server on a port in use
    // would share it, each connection reaching either one, instead of failing.
    _server->set_socket_options([](socket_t sock) {
        // Lets a restarted server bind its old port while closed connections of the earlier run
        // still linger on it.
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // Started again after a stop, it answers where the clients knew it.
    const int wanted = _options.port != 0 ? _options.port : _port;
    {
        // Undoes an earlier Stop; otherwise waits and held answers would end at once in the new
        // run. Only _stopping is put back here, not _released.
        std::lock_guard lock(_lock);
        _stopping = false;
    }
    // A fixed port from the options wins, then the port of an earlier run, and failing both the
    // system picks one. A fixed port that is taken gives -1 and so the error below, never a move
    // to another port.
    _port = wanted <= 0 ? _server->bind_to_any_port("127.0.0.1")
                        : (_server->bind_to_port("127.0.0.1", wanted) ? wanted : -1);
    if (_port <= 0)
        throw std::runtime_error("test server: cannot bind 127.0.0.1");
    // Cleared before the thread exists, as the thread sets it when listening ends. If listening
    // fails at once, the flag ends the wait below, which would otherwise spin forever.
    _listenEnded = false;
    _thread = std::thread([this] {
        _server->listen_after_bind();
        _listenEnded = true;
    });
    // A stop before the accept loop runs would be missed by it.
    while (!_server->is_running() && !_listenEnded)
        std::this_thread::yield();
    return _port;
}

// Can be called before Start or twice over, because both the server and the thread are checked
// first.
void TestServer::Stop()
{
    {
        std::lock_guard lock(_lock);
        // Comes before the join: request threads held in a wait must be let go first, since the
        // listening thread finishes only when they have.
        _stopping = true;
        _changed.notify_all();
    }
    if (_server)
        _server->stop();
    if (_thread.joinable())
        _thread.join();
}

// Stands for every later request to the method, until replaced. The separate flag marks it as
// scripted, so Handle skips both the parameter check and GameReply and sends this text as the
// response block.
void TestServer::SetReply(const std::string& method, std::string responseJson)
{
    std::lock_guard lock(_lock);
    _scripts[method].reply = std::move(responseJson);
    _scripts[method].scripted = true;
}

// Stays in force for later requests; setting EFault::None ends it. A reply scripted for the same
// method is kept and is what most faults damage or delay.
void TestServer::SetFault(const std::string& method, EFault fault)
{
    std::lock_guard lock(_lock);
    _scripts[method].fault = fault;
}

// Handle takes the redirect out with the next request for this method, even when that request is
// refused for its signature. An empty host means no redirect.
void TestServer::RedirectOnce(const std::string& method, std::string host, std::string pid)
{
    std::lock_guard lock(_lock);
    _scripts[method].redirectHost = std::move(host);
    _scripts[method].redirectPid = std::move(pid);
}

// Sent without the envelope, so it can be text that is not JSON. It goes ahead of a waiting
// redirect, and the same request uses up both.
void TestServer::SetRawOnce(const std::string& method, std::string body)
{
    std::lock_guard lock(_lock);
    _scripts[method].rawOnce = std::move(body);
}

// Frees the answers held now, method and static alike. The flag stays set, so answers delayed
// after this call go out without waiting.
void TestServer::ReleaseDelayed()
{
    std::lock_guard lock(_lock);
    _released = true;
    _changed.notify_all();
}

// Writes or replaces a file under the static folder, making missing folders on the way. It takes
// no lock, as GameReply reaches it through AnnounceLibrary with _lock already held.
void TestServer::PutStatic(const std::string& path, const std::string& bytes)
{
    const std::filesystem::path target = StaticDir() / path;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close(); // a short file reaches the disk only here
    if (!out)
        throw std::runtime_error("test server: cannot write " + target.string());
}

// Copies the packages named in a folder's list under the static root and remembers the checksum
// and size of each one that has an integer id, for StampHostedPackages. Call it before a library
// is first announced, since AnnounceLibrary does not rewrite a file that exists. Returns the
// number of packages copied; those before a bad entry stay copied when it throws.
std::size_t TestServer::PutHostedPackages(const std::filesystem::path& folder, const std::string& under)
{
    const std::filesystem::path listFile = folder / "HostedPackages.txt";
    std::ifstream list(listFile, std::ios::binary);
    if (!list)
        throw std::runtime_error("test server: cannot read " + listFile.string());
    // Parsing without exceptions gives a discarded value on bad text, which then fails the object
    // test below.
    const nlohmann::json document = nlohmann::json::parse(list, nullptr, false);
    if (!document.is_object() || !document.contains("bundles") || !document["bundles"].is_array())
        throw std::runtime_error("test server: " + listFile.string() + " is not a list of packages");
    std::size_t count = 0;
    for (const nlohmann::json& bundle : document["bundles"]) {
        const std::string fileName = bundle.is_object() ? bundle.value("fileName", std::string()) : std::string();
        // Normalising first lets "a/../b" through as "b", while "../b" keeps its ".." and is
        // refused. An entry that is no object or has no name gives an empty path and is refused as
        // well.
        const std::filesystem::path relative = std::filesystem::path(fileName).lexically_normal();
        bool inside = !relative.empty() && relative.is_relative();
        for (const auto& part : relative)
            inside = inside && part != "..";
        if (!inside)
            throw std::runtime_error("test server: " + listFile.string() + " names the file \"" + fileName
                                     + "\" outside the host");
        std::ifstream in(folder / relative, std::ios::binary);
        if (!in)
            throw std::runtime_error("test server: cannot read " + (folder / relative).string());
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        PutStatic((std::filesystem::path(under) / relative).generic_string(), bytes);
        if (const nlohmann::json id = bundle.value("id", nlohmann::json()); id.is_number_integer()) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
            // Locked for the map alone, so that reading and writing the package files does not
            // hold up requests.
            std::lock_guard lock(_lock);
            _hostedPackages[id.get<std::int64_t>()] = {Engine::Crc32::Of({data, bytes.size()}), bytes.size()};
        }
        ++count;
    }
    return count;
}

// The path is compared with the normalised path of a request, so give it in that form: "a/b", not
// "a//b" or "/a/b".
void TestServer::SetStaticFault(const std::string& path, EStaticFault fault)
{
    std::lock_guard lock(_lock);
    _staticFaults[path] = fault;
}

std::vector<std::string> TestServer::StaticRequests() const
{
    std::lock_guard lock(_lock);
    return _staticRequests;
}

// Waits for a total since the server was made, not for new requests after the call. There is no
// timeout: it returns false only when Stop ends the wait early.
bool TestServer::WaitForStaticRequests(std::size_t count)
{
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this, count] { return _staticRequests.size() >= count || _stopping; });
    return _staticRequests.size() >= count;
}

// Records the path before looking for the file, so requests that end in 404 are counted too. The
// fault is copied out under the lock and the file is read without it. A missing file gives 404
// whatever fault is set, as the others need a body to work on.
TestServer::Answer TestServer::HandleStatic(const std::string& path)
{
    // "a//b" and "a/./b" name the same file, and carry its faults.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    EStaticFault fault = EStaticFault::None;
    {
        std::lock_guard lock(_lock);
        _staticRequests.push_back(relative.generic_string());
        _changed.notify_all();
        if (const auto it = _staticFaults.find(relative.generic_string()); it != _staticFaults.end())
            fault = it->second;
    }
    bool inside = !relative.empty() && relative.is_relative();
    for (const auto& part : relative)
        inside = inside && part != "..";
    std::ifstream in(StaticDir() / relative, std::ios::binary);
    if (!inside || !in || fault == EStaticFault::NotFound)
        return {404, "not found"};
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    switch (fault) {
    case EStaticFault::None:
    case EStaticFault::NotFound: break;
    // One byte too many, sent in full with a matching length, so only a comparison with the
    // expected size shows it.
    case EStaticFault::WrongSize: body.push_back('x'); break;
    // Changes the first byte and keeps the length, so the size still agrees and only the checksum
    // fails. An empty file has no byte to change and goes out as it is.
    case EStaticFault::WrongCrc:
        if (!body.empty())
            body[0] = static_cast<char>(body[0] ^ 0x5a);
        break;
    // The body is whole here; the handler set up in Start sends half of it.
    case EStaticFault::Truncated: return {200, body, true};
    case EStaticFault::Slow: return {200, body, false, true};
    case EStaticFault::Http500: return {500, "server error"};
    }
    return {200, body};
}

std::vector<TestServer::Received> TestServer::Requests() const
{
    std::lock_guard lock(_lock);
    return _received;
}

bool TestServer::WaitForRequests(std::size_t count)
{
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this, count] { return _received.size() >= count || _stopping; });
    return _received.size() >= count;
}

// Gives milliseconds in one of three ways: the set time moving with the clock, the set time
// standing still, or the system time when none is set. With 1000 set and a clock gone from 250 to
// 400 since construction, the running form gives 1150. It takes no lock because GameReply calls it
// with _lock held, and a supplied clock must not call back into locking methods either.
std::uint64_t TestServer::ServerTime() const
{
    if (_options.serverTime && _options.serverTimeRuns)
        return _options.serverTime + (_options.elapsedMs() - _clockOrigin);
    return _options.serverTime ? _options.serverTime
                               : static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                std::chrono::system_clock::now().time_since_epoch())
                                                                .count());
}

// Returns a copy, so the caller's view does not change when a later request alters the account.
std::optional<TestServer::Account> TestServer::AccountOf(const std::string& platformId) const
{
    std::lock_guard lock(_lock);
    const auto found = _accounts.find(platformId);
    if (found == _accounts.end())
        return std::nullopt;
    return found->second;
}

// Replaces an account with the same platform id. Its syncData must be empty or valid JSON, because
// GameReply parses it when building a reply.
void TestServer::PutAccount(Account account)
{
    std::lock_guard lock(_lock);
    _accounts[account.platformId] = std::move(account);
}

// Returns the address of a library version and writes its file on first use: version "1.2" for a
// language "de" with its own document becomes "library/lang-de/1.2", and an empty version
// "library/production". An existing file is left alone, so a test can put its own there first. The
// caller must hold _lock, as the stamping reads the hosted packages.
std::string TestServer::AnnounceLibrary(const std::string& libver, const std::string& language)
{
    // A language with a document of its own has its own folder (the language
    // names a listed document only, never a path of the player's making).
    const auto own = _options.localeLibraryDocuments.find(language);
    const bool byLanguage = own != _options.localeLibraryDocuments.end();
    const std::string& document = byLanguage ? own->second : _options.libraryDocument;
    // The production libver is empty, and its document still needs a file name.
    const std::string path = "library/" + (byLanguage ? "lang-" + own->first + "/" : std::string())
                             + (libver.empty() ? std::string("production") : libver);
    // The version comes from the request and becomes a file name, so only letters, digits, '.',
    // '-' and '_' may be written. "." and ".." pass that test but name folders, hence the separate
    // check. A refused version still gets an address, just no file.
    const bool plain = std::all_of(libver.begin(), libver.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    });
    if (plain && libver != "." && libver != ".." && !document.empty() && !std::filesystem::exists(StaticDir() / path))
        PutStatic(path, StampHostedPackages(document));
    return "https://" + StaticHost() + "/" + path;
}

// The locking way to StampHostedPackages, for callers outside a request.
std::string TestServer::ServedLibrary(const std::string& document) const
{
    std::lock_guard lock(_lock);
    return StampHostedPackages(document);
}

// Replaces checksum and size in the library rows whose packages are hosted here, so that a client
// checking its downloads finds the values of the files really served. Rows marked inBuild, or
// without an integer id or a file object, are left as they are. Needs _lock held by the caller.
std::string TestServer::StampHostedPackages(const std::string& document) const
{
    if (_hostedPackages.empty())
        return document;
    // A document that is not a library (a test's broken one) goes out as it is.
    nlohmann::ordered_json library = nlohmann::ordered_json::parse(document, nullptr, false);
    if (!library.is_object() || !library.contains("bundle") || !library["bundle"].is_array())
        return document;
    bool stamped = false;
    for (nlohmann::ordered_json& row : library["bundle"]) {
        if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer() || row.value("inBuild", false)
            || !row.contains("file") || !row["file"].is_object())
            continue;
        const auto hosted = _hostedPackages.find(row["id"].get<std::int64_t>());
        if (hosted == _hostedPackages.end())
            continue;
        // Eight hex digits and the closing zero; a checksum of 0x1a2b is written "00001a2b".
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(hosted->second.crc));
        row["file"]["crc"] = crc;
        row["file"]["size"] = hosted->second.size;
        stamped = true;
    }
    // Without a stamped row the original text goes back byte for byte. Otherwise it is laid out
    // anew, and the ordered JSON type keeps the keys in their order.
    return stamped ? library.dump(2) : document;
}

// Builds the response block from the accounts. Handle calls it only for a request answered in
// full, so a faulty answer changes no account. Unknown methods, and account methods whose platform
// id is not known, get an empty object.
std::string TestServer::GameReply(const Received& received, const std::string& authvars)
{
    // Gives the first value under the name; an absent argument and an empty one look the same.
    auto arg = [&received](const std::string& key) {
        for (const auto& [k, v] : received.args)
            if (k == key)
                return v;
        return std::string();
    };
    std::string platformId;
    try {
        // Skips the nine characters of "authvars=" to reach the JSON. The min keeps substr from
        // throwing on a shorter text; what is left then does not parse, and the id stays empty and
        // matches no request's account.
        const std::string_view vars = std::string_view(authvars).substr(std::min(authvars.size(), std::size_t(9)));
        platformId = nlohmann::json::parse(vars).value("platformId", "");
    } catch (const std::exception&) {
    }
    using nlohmann::json;
    // Held to the end, as accounts are read and changed below. What is called from here on must
    // not take _lock again.
    std::lock_guard lock(_lock);
    auto gameBlock = [](const Account& account) {
        json game = {{"lastSyncDevice", account.lastSyncDevice},
                     {"lastSyncStamp", account.lastSyncStamp},
                     {"syncData", account.syncData.empty() ? json() : json::parse(account.syncData)},
                     {"_id", account.userId}};
        return game;
    };
    if (received.method == "initV3") {
        std::string id = arg("viewer_id");
        // A registration makes a fresh account even under a known id, and an unknown id is
        // registered without being asked. With no accounts yet and no viewer_id, the new one gets
        // user id 1 and platform id "p1".
        if (arg("register") == "true" || !_accounts.count(id)) {
            Account account;
            account.userId = static_cast<std::uint32_t>(_accounts.size() + 1);
            account.platformId = id.empty() ? "p" + std::to_string(account.userId) : id;
            id = account.platformId;
            _accounts[id] = account;
        }
        json libraries = json::array();
        // A list that does not parse leaves the array empty; an entry that is not a string ends
        // it, and the versions before it stay.
        try {
            for (const json& version : json::parse(arg("libraryList")))
                libraries.push_back({{"version", version},
                                     {"overrideVersion", ""},
                                     {"url", AnnounceLibrary(version.get<std::string>(), arg("language"))},
                                     {"name", "main"}});
        } catch (const std::exception&) {
        }
        json texts = {{"title", "Title"}, {"description", "Description"}, {"okBtn", "OK"}};
        // The JSON library reads nested braces as an object when each element is a pair starting
        // with a string, and as an array otherwise. That is why {"yes", "ja"} stays an array, and
        // why lists of objects are written with json::array to leave no doubt.
        json reply = {
            {"game",
             {{"apiUrl", Host()},
              {"staticUrl", StaticHost()},
              {"pid", _options.pid},
              {"userId", _accounts[id].userId},
              {"authvars", {{"platformId", id}, {"locale", arg("language")}}}}},
            {"abTesting",
             json::array({{{"id", 3},
                           {"library", json::array({{{"version", "ab3"}, {"url", AnnounceLibrary("ab3")},
                                                     {"name", "a"}}})},
                           {"available", true}}})},
            {"initControl",
             {{"chaptersCountForPreloading", 1},
              {"appVersionV2", "0.0.0.1"},
              {"downloadSizeFormat", "mb"},
              {"marketUrl", "https://store.invalid/quillmere"},
              {"window",
               {{"versionControl", {{"title", "Which game?"}, {"description", "Two copies"}, {"selectBtn", "Choose"},
                                    {"date", "{0}"}}},
                {"versionAlert", {{"title", "Sure?"}, {"confirmLabel", "Type YES to keep this copy"},
                                  {"okLabel", "The other copy is lost"}, {"cancelBtn", "Back"}, {"confirmBtn", "Keep"},
                                  {"confirmationDictionary", {"yes", "ja"}}}},
                {"appVersion", texts},
                {"diskFull", texts},
                // Worded as a real server words them: a player who meets
                // these windows against this server reads what they ask.
                {"libraryUpdate", {{"title", "New content"}, {"description", "New rooms and levels are ready to download."},
                                   {"okBtn", "Download"}, {"cancelBtn", "Later"}}},
                {"libraryError", {{"title", "No connection"},
                                  {"description", "The game's files could not be downloaded. Check your connection and try again."},
                                  {"tryLater", "Later"}, {"retry", "Retry"}, {"support", "Support"}}}}}}},
            {"libraryList", libraries}};
        return reply.dump();
    }
    const auto found = _accounts.find(platformId);
    if (received.method == "authorize" && found != _accounts.end())
        return json{{"user",
                     {{"game", gameBlock(found->second)},
                      {"creation", 1600000000000LL},
                      {"type", found->second.type},
                      {"geoIp", {{"country", "XX"}}}}},
                    {"rewards", json::array()}}
            .dump();
    if (received.method == "sync.getData" && found != _accounts.end())
        return json{{"game", gameBlock(found->second)}}.dump();
    if (received.method == "sync.setData" && found != _accounts.end()) {
        const auto form = received.form.find("game");
        if (form != received.form.end()) {
            try {
                // Comes first because it is the step that can throw: if the form is no JSON or
                // lacks syncData, the device and stamp keep their old values too. The reply is the
                // same empty object either way.
                found->second.syncData = json::parse(form->second).at("syncData").dump();
                found->second.lastSyncDevice = arg("deviceHash");
                found->second.lastSyncStamp = static_cast<std::int64_t>(ServerTime());
            } catch (const std::exception&) {
            }
        }
        return "{}";
    }
    if (received.method == "ab.startV3")
        return "{\"abId\":0}";
    if (received.method == "billing.get")
        return "{\"transactions\":[]}";
    return "{}";
}

// Wraps ready-made JSON members, without outer braces, and adds the system block with the server
// time. It joins text and does not parse, so broken or deeply nested blocks go out unchanged.
// Nothing is escaped: the pid option must read as a JSON number and the origin must hold no
// quotes.
std::string TestServer::Envelope(const std::string& blocks) const
{
    const std::uint64_t time = ServerTime();
    std::string body = "{" + blocks;
    if (!blocks.empty())
        body += ",";
    body += "\"system\":{\"host\":\"127.0.0.1\",\"pid\":" + _options.pid + ",\"time\":" + std::to_string(time)
            + ",\"generation\":0.5,\"origin\":\"" + _options.origin + "\"}}";
    return body;
}

// Turns a request into an answer and fills in the parsed fields of the record. The order decides
// which answer wins: bad path, wrong signature, raw body, redirect, missing parameter, and last
// the response with its fault. It holds _lock only to take the script, since GameReply locks for
// itself.
TestServer::Answer TestServer::Handle(Received& received)
{
    // "/<project>-<platform>/[<pid>/]<method>[/]" and the query.
    const std::string& target = received.target;
    const auto query = target.find('?');
    std::string_view path = std::string_view(target).substr(0, query);
    // Drops the leading '/', the project name and the '-': with project "qm", "/qm-ios/initV3"
    // becomes "ios/initV3". The min guards against a shorter path.
    path.remove_prefix(std::min(path.size(), _options.project.size() + 2));
    std::vector<std::string_view> segments;
    for (std::string_view segment : Split(path, '/'))
        if (!segment.empty())
            segments.push_back(segment);
    // The desktop build's platform name, "n/a", holds a slash.
    if (segments.size() >= 3 && segments[0] == "n" && segments[1] == "a") {
        // "n/a/initV3" arrives as three segments; dropping the first and renaming the next leaves
        // "n/a" and "initV3", so the method is not taken for one with a pid before it.
        segments.erase(segments.begin());
        segments[0] = "n/a";
    }
    // Two segments are platform and method, three have the pid between them. The handler records a
    // refused request as well, with its method left empty.
    if (segments.size() < 2 || segments.size() > 3)
        return {404, Envelope("\"error\":{\"code\":404,\"message\":\"no such method\"}")};
    received.platform = std::string(segments[0]);
    received.method = std::string(segments.back());
    if (segments.size() == 3)
        received.pid = std::string(segments[1]);

    std::string format, authvars, argText, sig;
    if (query != std::string::npos) {
        for (std::string_view part : Split(std::string_view(target).substr(query + 1), '&')) {
            const std::string decoded = Decode(part, false);
            // The format and authvars parts come encoded as a whole, '=' included: "format%3Djson"
            // is the format, while a plain "format=json" is an ordinary argument. They are decoded
            // with '+' kept, as the signature is made over exactly this text.
            if (decoded.rfind("format=", 0) == 0 && format.empty() && part.find('=') == std::string_view::npos) {
                format = decoded;
            } else if (decoded.rfind("authvars=", 0) == 0 && part.find('=') == std::string_view::npos) {
                authvars = decoded;
            } else if (part.rfind("sig=", 0) == 0) {
                sig = std::string(part.substr(4));
            } else if (part.rfind("origin=", 0) == 0) {
                // The origin is left out of both the recorded arguments and the signed text.
                continue;
            } else {
                const auto eq = part.find('=');
                std::string key(part.substr(0, eq));
                std::string value = eq == std::string_view::npos ? "" : Decode(part.substr(eq + 1), true);
                if (!argText.empty())
                    argText += "&";
                // Rebuilds the text to sign with decoded values, in the order received:
                // "a=1&b=x+y" is signed as "a=1&b=x y". A name without '=' is signed with one
                // added. This has to come before the key and value are moved away.
                argText += key + "=" + value;
                received.args.emplace_back(std::move(key), std::move(value));
            }
        }
    }
    // Worked out even when checkSignature is off, so a test can still look at it in the record.
    received.signatureValid = !sig.empty() && sig == Sign(authvars, format, argText, _options.key);

    Script script;
    {
        std::lock_guard lock(_lock);
        // Copies the script and clears its one-time parts under one lock, so that two requests
        // arriving together cannot both get the same redirect or raw body. A method never scripted
        // gets a default entry here.
        Script& stored = _scripts[received.method];
        script = stored;
        stored.redirectHost.clear();
        stored.redirectPid.clear();
        stored.rawOnce.clear();
    }
    if ((_options.checkSignature && !received.signatureValid) || script.fault == EFault::WrongSignature)
        return {200, Envelope("\"error\":{\"code\":" + std::to_string(SIGNATURE_ERROR_CODE)
                              + ",\"type\":\"auth\",\"message\":\"wrong signature\"}")};
    if (!script.rawOnce.empty())
        return {200, script.rawOnce};
    if (!script.redirectHost.empty())
        return {200, Envelope("\"redirect\":{\"host\":\"" + script.redirectHost + "\",\"pid\":\"" + script.redirectPid
                              + "\"}")};
    // Only a signed request that is answered in full reaches the accounts.
    const bool answered = script.fault == EFault::None || script.fault == EFault::Delay;
    // A built-in reply is given only to a whole request; a scripted one stands as the test wrote it.
    if (answered && !script.scripted) {
        if (const std::string missing = MissingParameter(received); !missing.empty())
            return {200, Envelope("\"error\":{\"code\":" + std::to_string(REQUIRED_PARAMETER_ERROR_CODE)
                                  + ",\"type\":\"server\",\"message\":\"required parameter " + missing + "\"}")};
    }
    // Built before the faults are applied, as several of them send, cut or hold it. For a fault
    // that does not answer in full, the scripted reply is used and GameReply is not run, so a
    // sync.setData that ends in Http500 stores nothing. A delayed one does store, before it is
    // held.
    const std::string ok = Envelope(
        "\"response\":" + (script.scripted || !answered ? script.reply : GameReply(received, authvars)));
    switch (script.fault) {
    case EFault::None:
    case EFault::WrongSignature: return {200, ok};
    case EFault::Delay: return {200, ok, false, true};
    case EFault::BadJson: return {200, "{\"response\": {\"a\": 1,"};
    case EFault::DeepNesting: return {200, Envelope("\"response\":" + std::string(200, '[') + std::string(200, ']'))};
    case EFault::Oversized: return {200, Envelope("\"response\":{\"pad\":\"" + std::string(8 * 1024 * 1024, 'x') + "\"}")};
    case EFault::RedirectLoop:
        // Points back at this server with the request's own pid. The fault stays set, so a client
        // that follows gets the same answer again.
        return {200, Envelope("\"redirect\":{\"host\":\"" + Host() + "\",\"pid\":\"" + received.pid + "\"}")};
    case EFault::Http500: return {500, ok};
    // Half of the reply, with the drop mark that makes the handler announce more than it sends.
    case EFault::DropMidReply: return {200, ok.substr(0, ok.size() / 2), true};
    case EFault::FatalCode4:
        return {200, Envelope("\"error\":{\"code\":" + std::to_string(REQUIRED_PARAMETER_ERROR_CODE)
                              + ",\"message\":\"required parameter\"}")};
    case EFault::SessionCode6: return {200, Envelope("\"error\":{\"code\":6,\"message\":\"session expired\"}")};
    // A redirect at the HTTP level, by status and Location header, to the very same target; the
    // one below leads to the same port without TLS.
    case EFault::HttpRedirectLoop: return {302, "", false, false, "https://" + Host() + target};
    case EFault::HttpRedirectToPlain: return {302, "", false, false, "http://" + Host() + target};
    }
    return {200, ok};
}

} // namespace QmTest
