#include "CommonCore/Server/ContentTransport.h"

#include "CommonCore/Server/RequestController.h"

namespace Norvellan::Core {

Engine::WebTransport ContentTransport::Current()
{
    Engine::WebTransport transport;
    RequestController* controller = RequestController::Instance();
    if (!controller || !controller->Transport())
        return transport;
    const RequestSettings& settings = controller->Transport()->settings;
    transport.client = controller->Transport()->contentClient;
    transport.options.caFile = settings.caFile;
    transport.options.proxy = settings.PROXY;
    transport.options.connectTimeout = settings.connectTimeout;
    transport.options.totalTimeout = DOWNLOAD_TIMEOUT;
    return transport;
}

} // namespace Norvellan::Core
