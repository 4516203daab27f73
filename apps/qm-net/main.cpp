// qm-net: the server client from the command line. "url" prints the signed
// URL of a request, "send" sends it and prints its RequestResult as JSON,
// "session" runs the game's session for a player kept in a folder.
#include "App/App.h"
#include "CommandLine/CommandLine.h"
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Server/ServerConnectivityProbe.h"
#include "CommonCore/Utils/ConnectivityMonitor.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LocalLibraryProvider.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Player/SyncManager.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Storages/GameStorageController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Storage/DataPaths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace QmNet {

// The "response" block as it came.
struct RawResponse {
    nlohmann::json block = nlohmann::json::object();
};
// nlohmann finds this by argument-dependent lookup, so it has to stay in the namespace of
// RawResponse. It copies the value whole and checks no field, which lets a reply of whatever shape
// through.
void from_json(const nlohmann::json& json, RawResponse& record) { record.block = json; }

class CommandRequest final : public Norvellan::Core::Request<RawResponse> {
public:
    CommandRequest(const std::string& method, bool details) : Request(method, details) {}
};

class CommandController final : public Norvellan::Core::RequestController {
public:
    CommandController(const std::string& project, const std::string& key, const std::string& id,
                      const std::string& platform, const std::string& host, Norvellan::Core::RequestSettings settings)
        : RequestController(project, key, id, platform, host, std::move(settings))
    {
    }
};

// The parser writes straight into these fields, so an initial value here is the default of an
// option that was not given. Session reads the host, key file, CA file, time-out and data folder;
// the other fields matter to Run alone.
struct Inputs {
    std::string method;
    std::vector<std::string> args;
    std::vector<std::string> form;
    std::string host;
    std::string pid;
    std::string keyFile;
    std::string id;
    std::string locale = "en";
    std::string origin = "quillmere";
    std::string platform = "n/a";
    std::string caFile;
    // Seconds. It replaces the configured request time-out in both Run and Session, even when
    // --timeout was not given.
    float timeout = Norvellan::Core::RequestSettings::REQUEST_TIMEOUT;
    std::string dataDir;
};

// Splits at the first '=', so a value may hold more of them or be empty: "a=b=c" gives "a" and
// "b=c", "a=" gives "a" and "". Text without '=' or with nothing before it throws, and RunCommand
// turns that into the usage exit code.
std::pair<std::string, std::string> SplitPair(const std::string& text)
{
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        throw Engine::CommandLine::UsageError("expected KEY=VALUE, got " + text);
    return {text.substr(0, eq), text.substr(eq + 1)};
}

// "data" is null on a failure, so a reader can tell it from a success whose block is empty. The
// error and system parts are written in both cases.
nlohmann::json ToJson(const Norvellan::Core::RequestResult<RawResponse>& result)
{
    const auto& e = result.error;
    const auto& s = result.system;
    // nlohmann turns a braced list into an object when each of its elements is a pair that begins
    // with a string, and into an array otherwise. A row added here must keep that pair form.
    return {{"isSuccess", result.isSuccess},
            {"data", result.isSuccess ? result.data.block : nlohmann::json(nullptr)},
            {"error", {{"IsInternal", e.IsInternal}, {"Code", e.Code}, {"Type", e.Type}, {"Title", e.Title},
                       {"Message", e.Message}, {"Stack", e.Stack}}},
            {"system", {{"host", s.host}, {"pid", s.pid}, {"time", s.time}, {"generation", s.generation},
                        {"origin", s.origin}}}};
}

// Gives 0 for a printed URL or a successful reply, 1 for a failed reply, and 64 when there is no
// key or a connection value is refused. A malformed KEY=VALUE leaves as an exception instead.
int Run(const Inputs& in, bool send)
{
    // Stays null when Instance throws; each use below tests it and falls back to a built-in value
    // or to what the command line gave.
    Norvellan::Core::ConfigurationData* configuration = nullptr;
    try {
        configuration = &Norvellan::Core::ConfigurationData::Instance();
    } catch (const std::exception&) {
        // Without a shipped configuration the command line gives everything.
    }
    // A copy, so the CA file and time-out put in below leave the shared configuration as it was.
    Norvellan::Core::RequestSettings settings = configuration ? configuration->Server().requestSettings
                                                              : Norvellan::Core::RequestSettings{};
    if (!in.caFile.empty())
        settings.caFile = in.caFile;
    settings.requestTimeout = in.timeout;
    std::string host = in.host;
    if (host.empty() && configuration)
        host = configuration->Server().GetHostUrl();
    Norvellan::Core::ServerData keySource;
    keySource.serverKeyFile = in.keyFile;
    const std::string key = keySource.ReadServerKey();
    if (key.empty()) {
        std::cerr << "qm-net: no signing key (--key-file, a file of mode 0600)\n";
        return 64;
    }

    // The juggler is built on app, and locals are destroyed in reverse order, so app outlives it.
    // Keep this order of declaration.
    Engine::App app;
    Norvellan::Core::Juggler juggler(app);
    Norvellan::Core::Juggler::Execute();
    CommandController controller(configuration ? configuration->ProjectName() : "quillmere", key, in.id, in.platform,
                                 host, settings);
    auto& auth = controller.GetAuthData();
    auth.SetLocale(in.locale);
    // The two setters return false for a value they refuse. The host was passed to the
    // constructor, which has no such answer, so it is checked by comparing the URL the auth data
    // ended up with against the one asked for.
    if (!auth.SetOrigin(in.origin) || !auth.SetPid(in.pid) || auth.apiUrl() != host) {
        std::cerr << "qm-net: the host, pid and origin must be plain\n";
        return 64;
    }
    auto request = std::make_shared<CommandRequest>(in.method, true);
    // The pairs are signed in the order they were given, so they are added in that order.
    for (const std::string& arg : in.args) {
        auto [k, v] = SplitPair(arg);
        request->AddArgument(k, v);
    }
    for (const std::string& field : in.form) {
        auto [k, v] = SplitPair(field);
        request->AddWWWArgument(k, v);
    }
    // "url" ends here, with the request built and signed but not sent.
    if (!send) {
        std::cout << controller.UrlBuilder().BuildURL(*request) << "\n";
        return 0;
    }
    bool done = false;
    int code = 1;
    // The handler writes to locals by reference, which holds because the loop below does not let
    // the function return before done is set.
    controller.Send<RawResponse>(request, nullptr, true, false)
        ->Handle([&](Norvellan::Core::RequestResult<RawResponse> result) {
            std::cout << ToJson(result).dump() << "\n";
            code = result.isSuccess ? 0 : 1;
            done = true;
        });
    constexpr float FRAME = 0.02f;
    // Tested before the first sleep, so a reply handled during Send costs no frame. The loop has
    // no limit of its own and ends when the handler has run, whether the request succeeded or not.
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        app.StepFrame(FRAME);
    }
    return code;
}

// Steps frames, 20 ms apart, until done holds.
void RunFrames(Engine::App& app, const std::function<bool()>& done)
{
    // The step equals the 20 ms sleep, so game time runs at about the pace of real time.
    constexpr float FRAME = 0.02f;
    while (!done()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        app.StepFrame(FRAME);
    }
}

// Blocks until the process is Complete or Aborted, and is true for Complete alone. The frames
// stepped here move the process on, so the caller must keep it alive until this returns, as the
// locals in Session do.
bool RunProcess(Engine::App& app, Norvellan::Core::Process& process)
{
    process.Execute();
    RunFrames(app, [&process] {
        const auto state = process.CurrentState();
        return state == Norvellan::Core::Process::State::Complete || state == Norvellan::Core::Process::State::Aborted;
    });
    return process.CurrentState() == Norvellan::Core::Process::State::Complete;
}

// The start-up's server steps for the player kept in dataDir: the player and
// the shipped library, "initV3", then authorise (a known player) or the first
// upload (a new one), then one sync round. Prints what the session ended with.
int Session(const Inputs& in)
{
    using namespace Norvellan;
    // The key is read before the data folder is set, so a run without one ends with the player's
    // folder untouched.
    Core::ServerData keySource;
    keySource.serverKeyFile = in.keyFile;
    const std::string key = keySource.ReadServerKey();
    if (key.empty()) {
        std::cerr << "qm-net: no signing key (--key-file, a file of mode 0600)\n";
        return 64;
    }
    // Set ahead of the storages and the player, which are to work on this folder.
    Engine::DataPaths::SetPersistentDataPath(in.dataDir);
    // Unlike in Run, a configuration that cannot be had is not caught here: the exception ends the
    // command in RunCommand with exit code 1.
    Core::ConfigurationData& configuration = Core::ConfigurationData::Instance();
    Core::RequestSettings settings = configuration.Server().requestSettings;
    if (!in.caFile.empty())
        settings.caFile = in.caFile;
    settings.requestTimeout = in.timeout;
    const std::string host = in.host.empty() ? configuration.Server().GetHostUrl() : in.host;

    Engine::App app;
    Core::Juggler juggler(app);
    Core::Juggler::Execute();
    Game::GameStorageController::Initialize();
    Core::ConnectivityMonitor online(
        std::make_unique<Core::ServerConnectivityProbe>(host, true, std::chrono::milliseconds(3000)),
        std::chrono::milliseconds(0));
    online.ProbeNow();

    auto player = std::make_unique<Game::Player>();
    auto init = player->CreateInitProcess();
    // The later steps read the player's settings and id, so a load that does not complete ends the
    // session before the request controller is made.
    if (!RunProcess(app, *init)) {
        std::cerr << "qm-net: the player could not be loaded\n";
        return 1;
    }
    Game::GameLibraryController library;
    // Dereferences the settings of the loaded player, which is why it follows the init process.
    Game::LocalLibraryProvider provider(*player->Settings());
    provider.TryGetLibrariesData([&library](std::shared_ptr<Game::LibrariesData> document, const std::string& url,
                                            Game::LibrarySource source) {
        library.SetData(std::move(document), false, url, source, false);
    });
    auto finalization = player->CreateFinalizationProcess();
    RunProcess(app, *finalization);

    // No windows here: what would open is printed, and nothing answers.
    Game::GameWindowManager windows;
    std::vector<std::string> opened;
    windows.SetResponder([&opened](const Game::GameWindowManager::WindowRequest& request,
                                   const Game::GameWindowManager::Answer&) { opened.push_back(request.window); });

    Game::Server::GameRequestController::Options options;
    options.serverKey = key;
    options.PROXY = configuration.Server().proxyHostUrl;
    options.settings = settings;
    // The id and locale come from the loaded player, not from --id or --locale, which a session
    // does not take. The options are moved in and must not be read after this.
    Game::Server::GameRequestController controller(player->PlayerId(), player->Settings()->Locale(), host,
                                                   std::move(options));
    controller.Init();
    Game::SyncManager sync;
    // Read before the start-up processes run, so the report says what the player was at the start
    // and not what the exchange made of them.
    const bool wasNew = controller.IsNewUser();
    auto start = controller.InitProcess();
    RunProcess(app, *start);
    // Stays false when initV3 did not get done, and that alone makes the exit code 1.
    bool continued = false;
    if (controller.IsInitRequestDone()) {
        auto next = controller.InitContinueProcess();
        continued = RunProcess(app, *next);
    }
    // Two flags are needed, because round being false can mean either a failed round or one still
    // running. RunFrames waits on roundDone and so keeps both alive until the callback has come.
    bool round = false;
    bool roundDone = false;
    sync.Activate();
    sync.UpdateData(true, [&](bool ok) {
        round = ok;
        roundDone = true;
    });
    RunFrames(app, [&roundDone] { return roundDone; });
    // Taken before ForcedSave, so the report shows the flag as the sync round left it, whatever
    // saving does to it.
    const bool dirty = player->Settings()->IsDirty();
    player->ForcedSave();

    const nlohmann::json report = {{"platformId", controller.GetAuthData().platformId()},
                                   {"userId", player->Settings()->Id()},
                                   {"newPlayer", wasNew},
                                   {"initDone", controller.IsInitRequestDone()},
                                   {"authorized", controller.IsAuthorized()},
                                   {"startupDone", continued},
                                   {"syncRound", round},
                                   {"dirty", dirty},
                                   {"conflict", sync.VersionControlData().has_value()},
                                   {"sessionId", player->GetData()->sessionId},
                                   {"windows", opened}};
    std::cout << report.dump() << "\n";
    sync.Dispose();
    player->Dispose();
    // The && chain binds tighter than ?:, so 0 needs all three. With init and start-up done but a
    // failed round the code is 1; "dirty" and "conflict" are reported without counting.
    return controller.IsInitRequestDone() && continued && round ? 0 : 1;
}

// The help of a command ("" the tool's own), the tool's path in its usage line.
std::string HelpText(const std::string& program, const std::string& command)
{
    // Shared by "url" and "send". The text is written by hand, so an option changed in ParseInputs
    // has to be changed here too.
    const std::string request
        = "\n"
          "Positionals:\n"
          "  method TEXT REQUIRED        the server method, e.g. ping\n"
          "\n"
          "Options:\n"
          "  -h,--help                   Print this help message and exit\n"
          "  --arg TEXT ...              a signed query argument KEY=VALUE, in order\n"
          "  --host TEXT                 API host[:port]; default: DEBUG_HOST or the configuration's host\n"
          "  --pid TEXT                  the server process id\n"
          "  --key-file TEXT REQUIRED    file holding the signing key (mode 0600)\n"
          "  --id TEXT                   the player's server id\n"
          "  --locale TEXT               the player's language code\n"
          "  --origin TEXT               the origin value\n"
          "  --platform TEXT             the platform name in the path\n";
    const std::string transfer = "  --ca-file TEXT              a CA bundle to trust, e.g. qm-test-server's\n"
                                 "  --timeout FLOAT:POSITIVE    transfer time-out in seconds\n";
    if (command == "url")
        return "print the signed URL of a request\nUsage: " + program + " url [OPTIONS] method\n" + request + "\n";
    if (command == "send")
        return "send a request and print its result as JSON\nUsage: " + program + " send [OPTIONS] method\n" + request
               + "  --form TEXT ...             a POST form field KEY=VALUE\n" + transfer + "\n";
    if (command == "session")
        return "init, authorise or first upload, and one sync round for the player kept in a folder; prints the "
               "outcome as JSON\n"
               "Usage: "
               + program
               + " session [OPTIONS]\n"
                 "\n"
                 "Options:\n"
                 "  -h,--help                   Print this help message and exit\n"
                 "  --data-dir TEXT REQUIRED    the player's folder (save, settings, storage key)\n"
                 "  --host TEXT                 API host[:port]; default: DEBUG_HOST or the configuration's host\n"
                 "  --key-file TEXT REQUIRED    file holding the signing key (mode 0600)\n"
               + transfer + "\n";
    // Reached for "" and for a name that is none of the three; RunCommand refuses such a name
    // before it asks for help.
    return "The game-server client: signed request URLs and requests\n"
           "Usage: "
           + program
           + " [OPTIONS] SUBCOMMAND\n"
             "\n"
             "Options:\n"
             "  -h,--help                   Print this help message and exit\n"
             "\n"
             "Subcommands:\n"
             "  url                         print the signed URL of a request\n"
             "  send                        send a request and print its result as JSON\n"
             "  session                     init, authorise or first upload, and one sync round for the player kept "
             "in a folder; prints the outcome as JSON\n"
             "\n";
}

// The command's options read into in; a line the command refuses is a UsageError.
void ParseInputs(const std::string& command, const std::vector<std::string>& args, Inputs& in)
{
    // The parser knows just the options registered below for this command, so --form after "url"
    // or --pid after "session" is foreign to it.
    const auto parser = Engine::CommandLine::CreateParser("qm-net " + command);
    const auto addTransfer = [&parser, &in] {
        parser->add_option("--ca-file", in.caFile);
        parser->add_option_function<std::string>("--timeout", [&in](const std::string& text) {
            // Culture-free, whatever the machine's locale.
            float seconds = 0.0f;
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
            // from_chars stops at the first character it cannot use, so a ptr short of end refuses
            // "5s" and "2,5", while "1e99" is refused by ec as out of range. Writing !(seconds >
            // 0) also refuses NaN, which fails the comparison, and isfinite refuses "inf". "2.5"
            // passes as 2.5.
            if (text.empty() || ec != std::errc() || ptr != end || !(seconds > 0.0f) || !std::isfinite(seconds))
                throw Engine::CommandLine::UsageError("--timeout takes a number of seconds above 0, not \"" + text
                                                      + "\"");
            in.timeout = seconds;
        });
    };
    if (command == "session") {
        parser->add_option("--data-dir", in.dataDir)->required();
        parser->add_option("--host", in.host);
        parser->add_option("--key-file", in.keyFile)->required();
        addTransfer();
    } else {
        parser->add_option("method", in.method)->required();
        // Repeated, in order: each adds a pair.
        parser->add_option("--arg", in.args)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        parser->add_option("--host", in.host);
        parser->add_option("--pid", in.pid);
        parser->add_option("--key-file", in.keyFile)->required();
        parser->add_option("--id", in.id);
        parser->add_option("--locale", in.locale);
        parser->add_option("--origin", in.origin);
        parser->add_option("--platform", in.platform);
        // "url" makes no transfer and posts nothing, so it gets neither the form fields nor the
        // transfer options.
        if (command == "send") {
            parser->add_option("--form", in.form)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
            addTransfer();
        }
    }
    Engine::CommandLine::Parse(*parser, args);
    // A relative path on the command line names a file from here, not one in the
    // data folder the configuration's relative key paths lie below.
    if (!in.keyFile.empty())
        in.keyFile = std::filesystem::absolute(in.keyFile).string();
}

} // namespace QmNet

namespace {

int RunCommand(const std::string& program, const std::vector<std::string>& args)
{
    try {
        if (args.empty())
            throw Engine::CommandLine::UsageError("no command given");
        const std::string& command = args[0];
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (command == "-h" || command == "--help") {
            std::cout << QmNet::HelpText(program, "");
            return 0;
        }
        // Checked before the help request, so "bogus --help" is an unknown command and not a page
        // of general help.
        if (command != "url" && command != "send" && command != "session")
            throw Engine::CommandLine::UsageError("unknown command \"" + command + "\"");
        // Looked for before parsing, so "send --help" works without the required method and key
        // file.
        if (Engine::CommandLine::AsksForHelp(rest)) {
            std::cout << QmNet::HelpText(program, command);
            return 0;
        }
        QmNet::Inputs in;
        QmNet::ParseInputs(command, rest, in);
        if (command == "session")
            return QmNet::Session(in);
        return QmNet::Run(in, command == "send");
    } catch (const Engine::CommandLine::UsageError& error) {
        // Comes from the parser and also from SplitPair within Run, for instance for "--arg foo".
        // Handlers are tried in order, so this one has to stand ahead of the std::exception one.
        std::cerr << "qm-net: " << error.what() << "\nRun \"qm-net --help\" for the commands.\n";
        return Engine::CommandLine::EXIT_USAGE;
    } catch (const std::exception& error) {
        std::cerr << "qm-net: " << error.what() << "\n";
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string program = argc > 0 ? argv[0] : "qm-net";
    // std::min keeps the start from passing the end when argc is 0: both are then argv and the
    // list is empty. With argc 3 it holds argv[1] and argv[2].
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    // The printed URL or reply is the result: one that does not reach its reader is a failure.
    return Engine::CommandLine::OutputWritten(RunCommand(program, args), std::cout, std::cerr, "qm-net");
}
