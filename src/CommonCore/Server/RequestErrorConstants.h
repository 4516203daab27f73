/*
 * Groups the wording and codes that the request classes share when they build or classify a
 * failure. The messages are format patterns, and the numeric codes are compared with the code in a
 * server reply.
 */
#pragma once

// The fixed texts and codes of request errors.
namespace Norvellan::Core {

struct RequestErrorType {
    static constexpr const char* CLIENT = "client";
    static constexpr const char* SERVER = "server";
};

struct RequestErrorTitle {
    static constexpr const char* TIME_OUT_ERROR_TITLE = "Request timeout";
    static constexpr const char* PARSE_ERROR_TITLE = "Parse response error";
    static constexpr const char* HTTP_ERROR_TITLE = "HTTP error";
    static constexpr const char* NETWORK_ERROR_TITLE = "Network error";
    static constexpr const char* SERVER_ERROR_TITLE = "Server error";
};

// In these patterns {0} is the request's description; {1} is the time limit in the first and the
// failure detail in the others.
struct RequestErrorMessage {
    static constexpr const char* TIME_OUT_ERROR_MESSAGE = "Request {0} takes more than {1} seconds.";
    static constexpr const char* PARSE_ERROR_MESSAGE = "Can't parse request {0} response: {1}";
    static constexpr const char* HTTP_ERROR_MESSAGE = "Request {0} handled http error {1}";
    static constexpr const char* NETWORK_ERROR_MESSAGE = "Request {0} handled network error {1}";
};

// The text codes suit RequestError::Code, which is a string. The numbers match the integer code of
// a reply's error block: RequestSendProcess treats 4 as fatal and answers 6 by calling
// OnServerError, and both still complete the request with an error.
struct RequestErrorCode {
    static constexpr const char* TIME_OUT_ERROR_CODE = "RequestTimeout";
    static constexpr const char* PARSE_ERROR_CODE = "ParseError";
    static constexpr const char* HTTP_ERROR_CODE = "HttpError";
    static constexpr const char* NETWORK_ERROR_CODE = "NetworkError";
    static constexpr int USER_NOT_FOUND_CODE = 1;
    static constexpr int REQUIRED_PARAM_ERROR_CODE = 4;
    static constexpr int SESSION_ERROR_CODE = 6;
    static constexpr int TRANSACTION_ALREADY_EXIST = 104;
    static constexpr int INTERNET_CONNECTION_FAILED = 10001;
    static constexpr int INIT_REQUEST_FAILED = 10002;
    static constexpr int AUTH_REQUEST_FAILED = 10003;
    static constexpr int SOCIAL_AUTH_FAILED = 10100;
};

} // namespace Norvellan::Core
