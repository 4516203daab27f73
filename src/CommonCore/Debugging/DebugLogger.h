#pragma once

#include "App/IRoutine.h"
#include "App/RoutineHandle.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/MessageList.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Server/Requests/LogRequest.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/EventSubscription.h"
#include "Core/Log.h"
#include "Scene/Component.h"
#include "Scene/Object.h"
#include "Scene/SceneManager.h"
#include "Storage/PrefsStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

namespace Norvellan::Core {

class LogForm;

// The outcome of one attempt to send a report.
enum class SendMethodResult : std::int32_t { Regular = 0, IsSending = 1, Exception = 2, NothingToSend = 3 };

// The error logger: listens to the engine's log, keeps the last debug texts
// and the last error reports in bounded queues, and sends the reports through
// the server's "log" request one at a time, never a text twice while it is
// remembered as sent. Unsent reports are kept in the preferences on quit and
// sent at the next start of the same version. One component per logger type;
// a second one destroys itself. Main thread only: lines logged on other
// threads are handed to the main thread first.
template <typename TLogForm>
class DebugLogger : public Engine::Component {
    static_assert(std::is_base_of_v<LogForm, TLogForm>);

public:
    static constexpr const char* CURRENT_VERSION_KEY = "DebugObserverVer";
    static constexpr const char* LOG_FILE_NAME = "error.log";
    // The wait between passes over the previous session's reports.
    static constexpr float PREV_SESSION_SYNC_TIME = 2.0f;
    static constexpr const char* SEND_EXCEPTION_TEXT
        = "DebugLogger: smth went wrong on logRequest send exception message: ";

    // The registered logger while it lives; else the first active one in the
    // loaded scenes (not remembered); else none.
    static DebugLogger* Instance()
    {
        if (DebugLogger* registered = _instance.Get())
            return registered;
        return Engine::SceneManager::FindObjectOfType<DebugLogger>();
    }

    std::string ErrorMessagesBuiltString() const
    {
        std::string text;
        for (const TLogForm& form : _errorMessagesQueue)
            text.append(form.errorMessage).push_back('\n');
        return text;
    }

    std::string DebugMessagesBuiltString() const
    {
        std::string text;
        for (const std::string& message : _debugMessagesQueue)
            text.append(message).push_back('\n');
        return text;
    }

    // Not in a development build; a second call while the routine runs
    // changes nothing, not even the interval.
    void ActivateAutoSync(std::int32_t timeInSeconds)
    {
        if (IsDevelopmentBuild() || IsAutoSyncRunning())
            return;
        _autoSyncTime = timeInSeconds;
        _timerCoroutine = Juggler::StartCoroutine(std::make_shared<TimerSyncRoutine>(this));
    }

    void DeactivateAutoSync()
    {
        if (_timerCoroutine)
            Juggler::StopCoroutine(_timerCoroutine);
        _timerCoroutine = {};
    }

    void Dispose() { DeactivateAutoSync(); }

    bool IsAutoSyncRunning() const
    {
        Juggler* juggler = Juggler::Instance();
        return _timerCoroutine && juggler && juggler->Host().IsRunning(_timerCoroutine);
    }

    // A report of the caller's type (the text joins the debug texts too).
    void CustomLog(const std::string& logString, const std::string& type)
    {
        if (logString.empty())
            return;
        AddErrorMessage(logString, "", type);
        AddLogMessage(logString);
    }

    // Keeps the reports the server has not taken for the next start: those
    // of the previous session still unsent (a run spent offline would lose
    // them) ahead of this one's, the newest as many as the queue holds. A
    // report the server took would go a second time. Not in a development build.
    void SaveErrors()
    {
        if (IsDevelopmentBuild())
            return;
        std::deque<TLogForm> unsent;
        const auto keepUnsent = [&](const std::deque<TLogForm>& forms) {
            std::copy_if(forms.begin(), forms.end(), std::back_inserter(unsent),
                         [this](const TLogForm& form) { return IsErrorMessageUnique(_sentErrorMessagesList, form); });
        };
        if (_prevSessionsErrorsSyncing)
            keepUnsent(_errorMessagesPrevSessionList);
        keepUnsent(_errorMessagesQueue);
        CheckQueueSize(unsent, MaxErrorLogCount());
        if (unsent.empty())
            return;
        try {
            Engine::PrefsStore& prefs = Engine::PrefsStore::Default();
            prefs.SetString(LOG_FILE_NAME, MessageList<TLogForm>(unsent).ToJson());
            prefs.Save();
        } catch (const std::exception& failure) {
            Debug::LogError(std::string("DebugLogger: the reports were not stored: ") + failure.what());
        }
    }

    // Takes the reports the previous session stored, when it ran this version;
    // those of another version are dropped.
    void LoadErrors()
    {
        try {
            Engine::PrefsStore& prefs = Engine::PrefsStore::Default();
            const std::string currentVersion = CurrentVersion();
            const std::string previousVersion = prefs.GetString(CURRENT_VERSION_KEY, currentVersion);
            prefs.SetString(CURRENT_VERSION_KEY, currentVersion);
            if (previousVersion == currentVersion) {
                const std::optional<MessageList<TLogForm>> stored = ReadStoredForms(prefs);
                if (!stored || stored->messageList.empty())
                    return;
                for (const TLogForm& form : stored->messageList)
                    _errorMessagesPrevSessionList.push_back(form);
                _prevSessionsErrorsSyncing = !_errorMessagesPrevSessionList.empty();
            }
            prefs.DeleteKey(LOG_FILE_NAME);
        } catch (const std::exception& failure) {
            Debug::LogError(std::string("DebugLogger: the stored reports were not read: ") + failure.what());
        }
    }

    virtual TLogForm PerformAddErrorMessage(const std::string& logString, const std::string& stackTrace,
                                            const std::string& type)
        = 0;

protected:
    virtual std::string ElasticSearchDb() const = 0;
    virtual std::string CurrentVersion() const = 0;
    virtual std::int32_t MaxMessageLength() const = 0;
    virtual std::int32_t MaxTraceLength() const = 0;
    virtual std::int32_t MaxDebugLogCount() const = 0;
    virtual std::int32_t MaxErrorLogCount() const = 0;
    virtual std::function<void()> OnServerError() const = 0;
    // Development builds neither sync on their own nor store reports.
    virtual bool IsDevelopmentBuild() const { return Debug::isDebugBuild(); }

    void Awake() override
    {
        if (_instance.Get() && _instance.Get() != this) {
            Engine::Object::Destroy(this);
            return;
        }
        _mainThread = std::this_thread::get_id();
        _instance = Engine::Ref<DebugLogger>(this);
        _initialized = true;
        if (!GetGameObject().Parent())
            Engine::SceneManager::DontDestroyOnLoad(&GetGameObject());
        // Nothing else of the start-up takes the stored reports, so the
        // logger takes them as soon as it is the registered one.
        LoadErrors();
    }

    void OnEnable() override
    {
        if (!_initialized || _logSubscription.IsSubscribed())
            return;
        _logSubscription = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string& stackTrace, Engine::LogType type) {
                HandleLog(message, stackTrace, type);
            });
    }

    void OnDisable() override { Unsubscribe(); }

    void OnDestroy() override
    {
        Unsubscribe();
        if (_instance.Raw() == this)
            _instance = {};
    }

    // Sends the first form of the queue whose text was not sent yet.
    SendMethodResult SendErrorMessages(std::deque<TLogForm>& errorsList)
    {
        if (_sendInProcess) {
            // A request dropped unfinished (its controller went with a
            // restart) never reports back: only a live one is in flight.
            if (!_sendProcess.expired())
                return SendMethodResult::IsSending;
            _sendInProcess = false;
        }
        std::optional<TLogForm> candidate;
        for (const TLogForm& form : errorsList) {
            if (!form.errorMessage.empty() && IsErrorMessageUnique(_sentErrorMessagesList, form)) {
                // A copy: what sending logs may push the queue past its size.
                candidate = form;
                break;
            }
        }
        if (!candidate)
            return SendMethodResult::NothingToSend;
        try {
            _sendInProcess = true;
            auto process = LogRequest::Send(ElasticSearchDb(), candidate->type, candidate->ToJson(), OnServerError());
            // Without a request controller nothing was sent, and nothing
            // would ever clear the flag.
            if (!process) {
                _sendInProcess = false;
                return SendMethodResult::Exception;
            }
            _sendProcess = process;
            process->Handle(
                [this, life = LifeToken(), form = std::move(*candidate)](RequestResult<StatResponse> result) {
                    if (life.expired() || life.lock()->destroyed)
                        return;
                    if (result.isSuccess) {
                        _sentErrorMessagesList.push_back(form);
                        CheckQueueSize(_sentErrorMessagesList, MaxErrorLogCount());
                    }
                    _sendInProcess = false;
                });
            // An aborted request never completes; without this the logger
            // would wait for it for the rest of the run.
            process->AddOnAborted([this, life = LifeToken()](IRequestProcess&) {
                if (!life.expired() && !life.lock()->destroyed)
                    _sendInProcess = false;
            });
            return SendMethodResult::Regular;
        } catch (const std::exception& failure) {
            Debug::LogError(std::string(SEND_EXCEPTION_TEXT) + failure.what());
            _sendInProcess = false;
            return SendMethodResult::Exception;
        }
    }

    std::deque<TLogForm>& ErrorMessagesQueue() { return _errorMessagesQueue; }
    const std::deque<TLogForm>& SentErrorMessagesList() const { return _sentErrorMessagesList; }
    const std::deque<TLogForm>* PrevSessionErrors() const
    {
        return _prevSessionsErrorsSyncing ? &_errorMessagesPrevSessionList : nullptr;
    }

    // The first maxLength characters (UTF-8 sequences are kept whole).
    static std::string CutToLength(const std::string& text, std::int32_t maxLength)
    {
        std::size_t characters = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
                continue;
            if (characters == static_cast<std::size_t>(maxLength > 0 ? maxLength : 0))
                return text.substr(0, i);
            ++characters;
        }
        return text;
    }

private:
    // Sends one report a pass while the internet is reachable; the previous
    // session's reports go first, every 2 s, until none is left to send.
    class TimerSyncRoutine final : public Engine::IRoutine {
    public:
        explicit TimerSyncRoutine(DebugLogger* logger) : _logger(logger) {}

        std::optional<Engine::Wait> MoveNext() override
        {
            DebugLogger* logger = _logger.Get();
            if (!logger)
                return std::nullopt;
            const float wait
                = logger->_prevSessionsErrorsSyncing ? PREV_SESSION_SYNC_TIME : static_cast<float>(_autoSyncTime);
            if (InternetChecker::IsConnectionAvailable())
                logger->SyncPass();
            return Engine::Wait::RealtimeSeconds(wait);
        }

    private:
        Engine::Ref<DebugLogger> _logger;
    };

    void SyncPass()
    {
        if (!_prevSessionsErrorsSyncing) {
            SendErrorMessages(_errorMessagesQueue);
            return;
        }
        if (SendErrorMessages(_errorMessagesPrevSessionList) == SendMethodResult::NothingToSend) {
            _errorMessagesPrevSessionList.clear();
            _prevSessionsErrorsSyncing = false;
        }
    }

    static std::optional<MessageList<TLogForm>> ReadStoredForms(const Engine::PrefsStore& prefs)
    {
        const std::optional<std::string> text = prefs.GetString(LOG_FILE_NAME);
        if (!text)
            return std::nullopt;
        try {
            return MessageList<TLogForm>::FromJson(*text);
        } catch (const Engine::Json::JsonException& failure) {
            Debug::LogWarning(std::string("DebugLogger: stored reports unreadable: ") + failure.what());
            return std::nullopt;
        }
    }

    void Unsubscribe() { _logSubscription.Reset(); }

    void HandleLog(const std::string& logString, const std::string& stackTrace, Engine::LogType type)
    {
        if (logString.empty())
            return;
        if (std::this_thread::get_id() != _mainThread) {
            Juggler::EnqueueInMainThread([self = _instance, logString, stackTrace, type] {
                if (DebugLogger* logger = self.Get())
                    logger->HandleLog(logString, stackTrace, type);
            });
            return;
        }
        if (type == Engine::LogType::Error || type == Engine::LogType::Exception)
            AddErrorMessage(logString, stackTrace, Engine::Log::TypeName(type));
        else
            AddLogMessage(logString);
    }

    void AddErrorMessage(const std::string& logString, const std::string& stackTrace, const std::string& type)
    {
        _errorMessagesQueue.push_back(
            PerformAddErrorMessage(logString, CutToLength(stackTrace, MaxTraceLength()), type));
        CheckQueueSize(_errorMessagesQueue, MaxErrorLogCount());
    }

    void AddLogMessage(const std::string& logString)
    {
        _debugMessagesQueue.push_back(CutToLength(logString, MaxMessageLength()));
        CheckQueueSize(_debugMessagesQueue, MaxDebugLogCount());
    }

    static bool IsErrorMessageUnique(const std::deque<TLogForm>& queue, const TLogForm& error)
    {
        for (const TLogForm& form : queue)
            if (form.errorMessage == error.errorMessage)
                return false;
        return true;
    }

    template <typename T>
    static void CheckQueueSize(std::deque<T>& queue, std::int32_t maxCount)
    {
        while (!queue.empty() && queue.size() > static_cast<std::size_t>(maxCount > 0 ? maxCount : 0))
            queue.pop_front();
    }

    static inline Engine::Ref<DebugLogger> _instance;
    static inline std::int32_t _autoSyncTime = 0;
    static inline Engine::RoutineHandle _timerCoroutine;

    std::deque<std::string> _debugMessagesQueue;
    std::deque<TLogForm> _errorMessagesQueue;
    std::deque<TLogForm> _errorMessagesPrevSessionList;
    std::deque<TLogForm> _sentErrorMessagesList;
    bool _sendInProcess = false;
    std::weak_ptr<RequestSendProcess<StatResponse>> _sendProcess;
    bool _prevSessionsErrorsSyncing = false;
    bool _initialized = false;
    Engine::EventSubscription _logSubscription;
    std::thread::id _mainThread;
};

} // namespace Norvellan::Core
