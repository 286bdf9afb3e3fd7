/*
 * Parses JSON text strictly into a tree of values, so a test notices output that a lenient parser
 * would accept. A recursive descent reader moves one position through the text: each value is
 * chosen by its first character, and objects and arrays call back for their contents. The first
 * failure stops the parse and is reported with the position reached. Looking up an absent field
 * gives an empty value instead of an error.
 */
#include "support/json_value.h"

#include <cctype>
#include <cstdlib>

namespace tw::test {
namespace {

class Reader {
 public:
  explicit Reader(const std::string& text) : m_text(text) {}

  bool Document(JsonValue& value, std::string& error) {
    Space();
    if (!Value(value, 0)) {
      error = m_error + " at " + std::to_string(m_at);
      return false;
    }
    Space();
    // Only white space may follow the value: "1 2" fails with "text after the value at 2".
    if (m_at != m_text.size()) {
      error = "text after the value at " + std::to_string(m_at);
      return false;
    }
    return true;
  }

 private:
  bool Fail(const char* why) {
    // Keeps the first reason, so an outer step that fails as a result cannot hide the precise
    // cause.
    if (m_error.empty()) m_error = why;
    return false;
  }
  void Space() {
    while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                    m_text[m_at] == '\n' || m_text[m_at] == '\r'))
      ++m_at;
  }
  bool Take(char c) {
    if (m_at < m_text.size() && m_text[m_at] == c) {
      ++m_at;
      return true;
    }
    return false;
  }
  bool Word(const char* word) {
    const std::string w(word);
    // Near the end of the text compare sees only what is left, so "tru" does not match. Letters
    // after a full word are left for the caller to reject.
    if (m_text.compare(m_at, w.size(), w) != 0) return Fail("unknown word");
    m_at += w.size();
    return true;
  }

  bool Value(JsonValue& v, int depth) {
    // Bounds the recursion, so deeply nested text gives an error instead of exhausting the stack.
    // The outermost value has depth 0.
    if (depth > 64) return Fail("nested too deep");
    if (m_at >= m_text.size()) return Fail("value missing");
    const char c = m_text[m_at];
    if (c == '{') return Object(v, depth);
    if (c == '[') return Array(v, depth);
    if (c == '"') {
      v.type = JsonValue::Type::kString;
      return String(v.text);
    }
    if (c == 't' || c == 'f') {
      v.type = JsonValue::Type::kBool;
      v.boolean = c == 't';
      return Word(c == 't' ? "true" : "false");
    }
    // Sets no type: the value passed in is always newly made, so null keeps the default one.
    if (c == 'n') return Word("null");
    return Number(v);
  }

  bool Object(JsonValue& v, int depth) {
    v.type = JsonValue::Type::kObject;
    ++m_at;
    Space();
    // The empty object is accepted only here. After a comma the loop insists on a name, so
    // {"a":1,} fails.
    if (Take('}')) return true;
    for (;;) {
      std::string name;
      Space();
      if (m_at >= m_text.size() || m_text[m_at] != '"') return Fail("field name missing");
      if (!String(name)) return false;
      // Tested before the lookup below creates the entry; otherwise a repeated name would silently
      // replace the first value.
      if (v.fields.count(name) != 0) return Fail("field twice");
      Space();
      if (!Take(':')) return Fail("':' missing");
      Space();
      if (!Value(v.fields[name], depth + 1)) return false;
      Space();
      if (Take('}')) return true;
      if (!Take(',')) return Fail("',' or '}' missing");
    }
  }

  bool Array(JsonValue& v, int depth) {
    v.type = JsonValue::Type::kArray;
    ++m_at;
    Space();
    if (Take(']')) return true;
    for (;;) {
      Space();
      // The element is added first and filled in place. Nested values grow their own lists, so the
      // reference to it stays valid.
      v.items.emplace_back();
      if (!Value(v.items.back(), depth + 1)) return false;
      Space();
      if (Take(']')) return true;
      if (!Take(',')) return Fail("',' or ']' missing");
    }
  }

  bool Hex4(unsigned& out) {
    // Checked once up front, so the loop can read four characters without testing for the end.
    if (m_at + 4 > m_text.size()) return Fail("short \\u escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = m_text[m_at++];
      out <<= 4;
      if (c >= '0' && c <= '9')
        out |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        out |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        out |= static_cast<unsigned>(c - 'A' + 10);
      else
        return Fail("bad \\u escape");
    }
    return true;
  }

  // Writes a code point as UTF-8, with the length chosen by its size. U+00E9 is below 0x800 and
  // gives C3 A9; U+20AC needs three bytes, E2 82 AC.
  static void Append(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // The caller has already seen the opening quote at the current position.
  bool String(std::string& out) {
    ++m_at;  // the opening quote
    for (;;) {
      if (m_at >= m_text.size()) return Fail("string not closed");
      const unsigned char c = static_cast<unsigned char>(m_text[m_at++]);
      if (c == '"') return true;
      // The character is unsigned, so bytes from 0x80 up are not mistaken for control characters
      // and pass through unchanged.
      if (c < 0x20) return Fail("raw control character in a string");
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (m_at >= m_text.size()) return Fail("escape not finished");
      const char e = m_text[m_at++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp;
          if (!Hex4(cp)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            unsigned low;
            if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
              return Fail("lone surrogate");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return Fail("lone surrogate");
          }
          Append(out, cp);
          break;
        }
        default: return Fail("unknown escape");
      }
    }
  }

  bool Number(JsonValue& v) {
    const size_t start = m_at;
    Take('-');
    // Nothing more is taken after a leading zero, so "01" reads as 0 and the caller fails on the
    // "1" left over.
    if (Take('0')) {
    } else if (m_at < m_text.size() && m_text[m_at] >= '1' && m_text[m_at] <= '9') {
      while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
    } else {
      return Fail("not a value");
    }
    if (Take('.')) {
      if (m_at >= m_text.size() || !std::isdigit(static_cast<unsigned char>(m_text[m_at])))
        return Fail("digits missing after '.'");
      while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
    }
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (m_at >= m_text.size() || !std::isdigit(static_cast<unsigned char>(m_text[m_at])))
        return Fail("exponent missing");
      while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
    }
    v.type = JsonValue::Type::kNumber;
    // strtod accepts forms that JSON does not, such as hexadecimal, so it gets only the part
    // checked above.
    v.number = std::strtod(m_text.substr(start, m_at - start).c_str(), nullptr);
    return true;
  }

  // A reference, so the text must outlive the reader; ParseJson uses its reader within a single
  // expression.
  const std::string& m_text;
  size_t m_at = 0;
  std::string m_error;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& name) const {
  // One shared empty value, so chained lookups such as v["a"]["b"] work even when "a" is absent.
  static const JsonValue missing;
  auto found = fields.find(name);
  return found == fields.end() ? missing : found->second;
}

bool ParseJson(const std::string& text, JsonValue& value, std::string& error) {
  // Clears what an earlier parse left; old fields would otherwise be taken for repeated names.
  value = JsonValue();
  return Reader(text).Document(value, error);
}

}  // namespace tw::test
