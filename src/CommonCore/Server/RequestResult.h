/*
 * Turns either a parsed reply or an error into one result type, so handlers test isSuccess before
 * they use data.
 */
#pragma once

#include "CommonCore/Server/RequestError.h"
#include "CommonCore/Server/Response.h"

#include <utility>

namespace Norvellan::Core {

// What every completion handler of a request receives.
template <typename T>
struct RequestResult {
    bool isSuccess = false;
    T data{};
    RequestError error;
    Response::SystemData system;

    static RequestResult FromResponse(Response::ResponseData<T> envelope)
    {
        RequestResult result;
        result.isSuccess = true;
        result.data = std::move(envelope.response);
        result.system = std::move(envelope.system);
        return result;
    }

    // Leaves isSuccess false, and data and system at their defaults; the send process passes
    // system to CollectRequestInfo before delivery.
    static RequestResult FromError(RequestError error)
    {
        RequestResult result;
        result.error = std::move(error);
        return result;
    }
};

} // namespace Norvellan::Core
