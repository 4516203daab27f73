#include "CommonCore/Server/RequestBase.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Core {

RequestBase::RequestBase(std::string method, int id, bool includeLogDetails)
    : _method(std::move(method)), _id(id), _includeLogDetails(includeLogDetails)
{
}

void RequestBase::AddArgument(std::string key, std::string value)
{
    if (std::any_of(_args.begin(), _args.end(), [&key](const auto& arg) { return arg.first == key; }))
        throw std::invalid_argument("Request " + _method + ": argument " + key + " added twice");
    _args.emplace_back(std::move(key), std::move(value));
}

void RequestBase::AddWWWArgument(std::string key, std::string value)
{
    if (_includeLogDetails
        && std::none_of(_wwwArgs.begin(), _wwwArgs.end(), [&key](const auto& arg) { return arg.first == key; }))
        _wwwArgs.emplace_back(key, value);
    Engine::HttpFormField field;
    field.name = std::move(key);
    field.value = std::move(value);
    _form.push_back(std::move(field));
}

void RequestBase::AddBinaryData(std::string fieldName, std::string contents, std::string fileName, std::string mimeType)
{
    Engine::HttpFormField field;
    field.name = std::move(fieldName);
    field.value = std::move(contents);
    field.isBinary = true;
    field.fileName = std::move(fileName);
    field.mimeType = std::move(mimeType);
    _form.push_back(std::move(field));
}

} // namespace Norvellan::Core
