// Json to and from text.
#include "base/json.h"
#include "base/text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iterator>

namespace nd {
namespace {

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Receives the root, which Put stores here once no container is open.
    Json result;
    std::string error;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // A value above INT64_MAX has no signed form, so 9223372036854775808 is stored as a
        // Double, while 9223372036854775807 stays an Int.
        return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(value);
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        Container& object = m_open.back();
        std::vector<JsonMember>& members = object.value.EditMembers();
        // The next free place is offered and used only for a new name. In {"a":1,"b":2,"a":3} the
        // names take places 0 and 1, then the second "a" finds 0 again: the last value wins but
        // keeps the first position. The map copies the name, so it can still be moved into the
        // member below.
        const auto [entry, isNew] = object.places.try_emplace(name, members.size());
        if (isNew) members.push_back({std::move(name), {}});
        object.current = entry->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& cause) override {
        error = cause.what();
        return false;
    }

private:
    struct Container {
        Json value;
        /// Finds repeated keys without a walk, which would make a huge object take quadratic time.
        std::unordered_map<std::string, std::size_t> places;
        // The member that the next value belongs to, set by `key` before that value arrives. It is
        // an index because adding members may move them in memory.
        std::size_t current = 0;
    };

    // Delivers a finished value to the innermost open container, or to `result` when there is
    // none. An object's member already exists as null by then, as `key` has added it.
    bool Put(Json value) {
        if (m_open.empty()) {
            result = std::move(value);
        } else if (Container& parent = m_open.back(); parent.value.IsArray()) {
            parent.value.Add(std::move(value));
        } else {
            parent.value.EditMembers()[parent.current].value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // With 64 containers open, the 65th is refused. Returning false ends the parse, and
        // `error` then carries the reason to Parse.
        if (m_open.size() >= Json::MaxDepth) {
            error = "JSON is nested too deeply";
            return false;
        }
        m_open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // The container has to leave the stack before Put runs, so that Put sees its parent, or an
        // empty stack for the root. A child is thus attached only when complete.
        Json finished = std::move(m_open.back().value);
        m_open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Container> m_open;
};

} // namespace

class Json::Printer {
public:
    explicit Printer(int indent) : m_indent(indent) {}

    std::string out;

    void Print(const Json& value) {
        switch (value.GetKind()) {
            case Json::Kind::Null: out += "null"; break;
            case Json::Kind::Bool: out += value.m_whole != 0 ? "true" : "false"; break;
            case Json::Kind::Int: AppendWhole(value.m_whole); break;
            // JSON has no form for infinity or NaN, so these are written as null and read back as
            // null.
            case Json::Kind::Double: out += std::isfinite(value.AsDouble()) ? ToText(value.AsDouble()) : "null"; break;
            case Json::Kind::String: Quote(value.m_text); break;
            case Json::Kind::Array: List('[', value.Items(), ']'); break;
            case Json::Kind::Object: List('{', value.Members(), '}'); break;
        }
    }

private:
    void Print(const JsonMember& member) {
        Quote(member.key);
        out += m_indent > 0 ? ": " : ":";
        Print(member.value);
    }

    // Serves arrays and objects alike: the overloads of Print decide whether an entry is written
    // as a bare value or with its key.
    template <class T>
    void List(char open, const std::vector<T>& entries, char close) {
        out += open;
        ++m_depth;
        for (const T& entry : entries) {
            if (&entry != entries.data()) out += ',';
            BreakLine();
            Print(entry);
        }
        --m_depth;
        // The depth is already lowered, so the closing bracket lines up with the line that opened
        // the list. With an indent of 2, [1] has its 1 after two spaces and its brackets at the
        // margin; an empty list stays "[]".
        if (!entries.empty()) BreakLine();
        out += close;
    }

    void AppendWhole(std::int64_t number) {
        // The longest number, -9223372036854775808, takes 20 characters, so the conversion cannot
        // run out of room.
        char digits[24];
        out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    }

    void BreakLine() {
        if (m_indent > 0) out.append("\n").append(static_cast<std::size_t>(m_depth) * m_indent, ' ');
    }

    // Going by code point mends broken UTF-8, which the parser would refuse to read back.
    void Quote(std::string_view text) {
        // Most texts are plain from end to end, and are copied in one go.
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        // Equals the text's size when everything is plain, and the loop below is then skipped.
        std::size_t at = std::find_if_not(text.begin(), text.end(), isPlain) - text.begin();
        out += '"';
        out += text.substr(0, at);
        while (at < text.size()) {
            switch (const char32_t code = Utf8::Next(text, at)) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (code < ' ') {
                        out += Format("\\u{0:x4}", static_cast<int>(code));
                    } else {
                        Utf8::Append(out, code);
                    }
            }
        }
        out += '"';
    }

    int m_indent;
    int m_depth = 0;
};

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The result is false both for malformed text and when an event of the Builder returned false.
    if (!nlohmann::json::sax_parse(text, &builder)) throw JsonError(builder.error);
    // A member is not moved implicitly on return, so without the move the whole tree would be
    // copied.
    return std::move(builder.result);
}

// Works as Parse does, but drops the error text; empty text also gives nothing.
std::optional<Json> Json::TryParse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
    Printer printer(indent);
    printer.Print(*this);
    return std::move(printer.out);
}

} // namespace nd
