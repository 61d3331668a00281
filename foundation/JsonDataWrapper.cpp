/*
 * Unwraps children handed in as wrappers and moves their JsonData into the held tree.
 */
#include "foundation/JsonDataWrapper.h"

#include <stdexcept>

JsonData JsonDataWrapper::Take(std::unique_ptr<IJsonWrapper> value) {
    if (!value) return JsonData();
    auto* data = dynamic_cast<JsonDataWrapper*>(value.get());
    if (data == nullptr) throw std::invalid_argument("A JsonData holds JsonData values only");
    return std::move(data->data_);
}

int JsonDataWrapper::Add(std::unique_ptr<IJsonWrapper> value) { return data_.Add(Take(std::move(value))); }

void JsonDataWrapper::SetMember(std::string name, std::unique_ptr<IJsonWrapper> value) {
    // Take runs before the indexer, so a refused wrapper leaves no new member behind.
    data_[name] = Take(std::move(value));
}
