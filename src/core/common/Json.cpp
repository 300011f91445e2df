#include "Json.h"

#include <cmath>
#include <limits>

namespace lunaroo::json {

namespace {

[[noreturn]] void fail(const char* key, const char* problem)
{
    throw JsonError(std::string("\"") + key + "\": " + problem);
}

const Json* find(const Json& object, const char* key)
{
    if (!object.is_object())
        throw JsonError(std::string("expected an object around \"") + key + "\"");
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

const Json& require(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    if (!value)
        fail(key, "missing");
    return *value;
}

int truncateToInt(double value, const char* key)
{
    if (!std::isfinite(value))
        fail(key, "not a finite number");
    const double truncated = std::trunc(value);
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max())
        fail(key, "out of range");
    return static_cast<int>(truncated);
}

double asReal(const Json& value, const char* key)
{
    if (!value.is_number())
        fail(key, "not a number");
    return value.get<double>();
}

} // namespace

Json parse(const QByteArray& bytes)
{
    try {
        return Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const Json::exception& e) {
        throw JsonError(std::string("malformed JSON: ") + e.what());
    }
}

const Json& requireObject(const Json& value, const char* what)
{
    if (!value.is_object())
        throw JsonError(std::string(what) + " is not a JSON object");
    return value;
}

bool has(const Json& object, const char* key)
{
    return find(object, key) != nullptr;
}

QString toQString(const Json& value)
{
    const auto& text = value.get_ref<const std::string&>();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Json fromQString(const QString& text)
{
    return text.toStdString();
}

QString requireString(const Json& object, const char* key)
{
    const Json& value = require(object, key);
    if (!value.is_string())
        fail(key, "not a string");
    return toQString(value);
}

std::optional<QString> optionalString(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        fail(key, "not a string");
    return toQString(*value);
}

double requireReal(const Json& object, const char* key)
{
    return asReal(require(object, key), key);
}

std::optional<double> optionalReal(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    if (!value)
        return std::nullopt;
    return asReal(*value, key);
}

int requireInt(const Json& object, const char* key)
{
    return truncateToInt(requireReal(object, key), key);
}

std::optional<int> optionalInt(const Json& object, const char* key)
{
    const auto value = optionalReal(object, key);
    if (!value)
        return std::nullopt;
    return truncateToInt(*value, key);
}

bool requireBool(const Json& object, const char* key)
{
    const Json& value = require(object, key);
    if (!value.is_boolean())
        fail(key, "not true or false");
    return value.get<bool>();
}

std::optional<bool> optionalBool(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        fail(key, "not true or false");
    return value->get<bool>();
}

namespace {
QStringList readStringList(const Json& value, const char* key)
{
    if (!value.is_array())
        fail(key, "not an array");
    QStringList list;
    list.reserve(static_cast<qsizetype>(value.size()));
    for (const auto& element : value) {
        if (!element.is_string())
            fail(key, "holds a value that is not a string");
        list.append(toQString(element));
    }
    return list;
}
} // namespace

QStringList requireStringList(const Json& object, const char* key)
{
    return readStringList(require(object, key), key);
}

QStringList optionalStringList(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    return value ? readStringList(*value, key) : QStringList{};
}

LocalizedText readText(const Json& value, const char* key)
{
    if (!value.is_object())
        fail(key, "not an object of language code to text");
    QList<LocalizedText::Entry> entries;
    entries.reserve(static_cast<qsizetype>(value.size()));
    for (const auto& [code, text] : value.items()) {
        if (!text.is_string())
            fail(key, "holds a value that is not a string");
        entries.append({QString::fromStdString(code), toQString(text)});
    }
    return LocalizedText(std::move(entries));
}

LocalizedText requireText(const Json& object, const char* key)
{
    return readText(require(object, key), key);
}

std::optional<LocalizedText> optionalText(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    if (!value)
        return std::nullopt;
    return readText(*value, key);
}

const Json& requireArray(const Json& object, const char* key)
{
    const Json& value = require(object, key);
    if (!value.is_array())
        fail(key, "not an array");
    return value;
}

const Json& optionalArray(const Json& object, const char* key)
{
    static const Json emptyArray = Json::array();
    const Json* value = find(object, key);
    if (!value)
        return emptyArray;
    if (!value->is_array())
        fail(key, "not an array");
    return *value;
}

Json fromText(const LocalizedText& text)
{
    Json object = Json::object();
    for (const auto& [code, value] : text.entries())
        object[code.toStdString()] = value.toStdString();
    return object;
}

} // namespace lunaroo::json
