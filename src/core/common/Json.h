// Strict readers over nlohmann::ordered_json: a missing key or a wrong type throws JsonError.
#pragma once

#include "content/LocalizedText.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace lunaroo {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json {

Json parse(const QByteArray& bytes);
const Json& requireObject(const Json& value, const char* what);

// Present and not null.
bool has(const Json& object, const char* key);

QString requireString(const Json& object, const char* key);
std::optional<QString> optionalString(const Json& object, const char* key);
double requireReal(const Json& object, const char* key);
std::optional<double> optionalReal(const Json& object, const char* key);
// Integers accept reals and truncate toward zero.
int requireInt(const Json& object, const char* key);
std::optional<int> optionalInt(const Json& object, const char* key);
bool requireBool(const Json& object, const char* key);
std::optional<bool> optionalBool(const Json& object, const char* key);
QStringList requireStringList(const Json& object, const char* key);
QStringList optionalStringList(const Json& object, const char* key);
LocalizedText readText(const Json& value, const char* key);
LocalizedText requireText(const Json& object, const char* key);
std::optional<LocalizedText> optionalText(const Json& object, const char* key);
const Json& requireArray(const Json& object, const char* key);
// Missing or null gives an empty array.
const Json& optionalArray(const Json& object, const char* key);

QString toQString(const Json& value);
Json fromQString(const QString& text);
Json fromText(const LocalizedText& text);

} // namespace json
} // namespace lunaroo
