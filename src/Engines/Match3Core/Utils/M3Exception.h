#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Norvellan::Match3Core {

// The title a fault's sender contributes to its message. Senders are anything
// that can name itself: an object with GetM3SenderTitle() (mechs answer
// "m:" + descriptor name, the mech API "api"), an object with a ToString()
// text form (cells, rounds, boards), a plain text, or none.
class M3SenderTitle {
public:
    M3SenderTitle() = default;
    M3SenderTitle(std::nullptr_t) {}
    M3SenderTitle(const char* text) : _text(text ? text : "") {}
    M3SenderTitle(std::string_view text) : _text(text) {}
    M3SenderTitle(const std::string& text) : _text(text) {}
    M3SenderTitle(std::string&& text) : _text(std::move(text)) {}

    template <class T>
        requires(requires(const T& sender) { { sender.GetM3SenderTitle() } -> std::convertible_to<std::string>; })
    M3SenderTitle(const T& sender) : _text(sender.GetM3SenderTitle())
    {
    }

    template <class T>
        requires(!requires(const T& sender) { sender.GetM3SenderTitle(); }
                 && requires(const T& sender) { { sender.ToString() } -> std::convertible_to<std::string>; })
    M3SenderTitle(const T& sender) : _text(sender.ToString())
    {
    }

    // A sender given by pointer; none gives the empty title.
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char> && std::is_constructible_v<M3SenderTitle, const T&>)
    M3SenderTitle(const T* sender)
    {
        if (sender)
            _text = M3SenderTitle(*sender)._text;
    }

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// The engine fault: a broken invariant of the match-3 engine. Its what() is
// "M3 Error! [" + sender title + "] " + message; the code is 0 for the
// engine's own checks and a loading code for the level importer. Details stay
// out of the message and go to the fault report (M3FaultReporter), which the
// host that catches the fault writes.
class M3Exception : public std::runtime_error {
public:
    M3Exception(const M3SenderTitle& sender, std::string_view message, std::string_view details = {}, int code = 0);

    int Code() const noexcept { return _code; }
    const std::string& SenderTitle() const noexcept { return _senderTitle; }
    const std::string& Message() const noexcept { return _message; }
    const std::string& Details() const noexcept { return _details; }

    static std::string GetFullMessage(const M3SenderTitle& sender, std::string_view message);
    static std::string GetSenderTitle(const M3SenderTitle& sender) { return sender.Text(); }

private:
    int _code;
    std::string _senderTitle;
    std::string _message;
    std::string _details;
};

} // namespace Norvellan::Match3Core
