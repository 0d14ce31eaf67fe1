/*
 * Converts a machine configuration to JSON text and back. Write builds an ordered JSON tree and
 * lays it out for people, giving an empty string for a configuration the format cannot express.
 * Read parses the text under ParseWatch, has Build check and convert it field by field, and then
 * tries the result on the engine and on the named machine class. The helpers report the first
 * problem by throwing FileFault, which Read turns into the error text. Both directions use the
 * same packed prize word, so a change to its layout touches PrizeJson, RemoveRowJson and their
 * reading partners together.
 */
#include "machines/MachineConfigFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "engine/SlotCredit.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr uint32_t kBonusMax = 9;     // bonus games 1..9 (states BONUS1..BONUS9)
constexpr uint32_t kJackpotIds = 10;  // payout-control rows name jackpots 1..10
// The value part of a prize word is 16 bits wide; anything larger would spill into the multiplier.
constexpr uint32_t kValueMax = 0xFFFF;
// A NOT_REPEAT machine whose middle cells need more draws than this plays too slowly to measure.
constexpr int kMiddleDrawsMax = 20;

// ---- Writing -------------------------------------------------------------------------------------

uint32_t ValueOf(uint32_t item) {
    // For the three helpers together: 0x0203000A holds value 10, multiplier 3 and bonus 2.
    return item & 0xFFFFu;
}
uint32_t MultiplierOf(uint32_t item) {
    return (item >> 16) & 0xFFu;
}
uint32_t BonusOf(uint32_t item) {
    return item >> 24;
}

// The shortest decimal that reads back as the same float, as a double the JSON writer prints short.
double ShortFloat(float value) {
    char buffer[32];
    // Nine significant digits are enough to bring back any finite float, so the loop finds a match
    // by then. 0.1f already matches at one digit and is written as 0.1, where a plain widening to
    // double would print 0.10000000149011612.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return std::strtod(buffer, nullptr);
}

// A prize-table entry: a plain number of bet units, or an object with a bonus game or a jackpot.
std::optional<Json> PrizeJson(uint32_t item) {
    const uint32_t bonus = BonusOf(item);
    const uint32_t value = ValueOf(item);
    const uint32_t multiplier = MultiplierOf(item);
    // Only a bare value may become a plain number; with a bonus code or multiplier the short form
    // would lose it.
    if (bonus == 0 && multiplier == 0) return Json(value);
    Json out = Json::object();
    out["pays"] = value;
    if (bonus >= 1 && bonus <= 100) {
        out["bonus"] = bonus;
        out["multiplier"] = multiplier;
        return out;
    }
    // Codes 101..110 become jackpots 1..10. The format has no multiplier for a jackpot, so such an
    // entry falls through to the failure below.
    if (bonus > 100 && bonus <= 100 + kJackpotIds && multiplier == 0) {
        out["jackpot"] = bonus - 100;
        return out;
    }
    return std::nullopt;
}

// Converts `count` cells of a row starting at column `from`. One cell without a JSON form fails
// the whole list, and with it Write, so nothing is dropped silently.
std::optional<Json> PrizeList(const SlotConfig::PrizeRow& row, std::size_t from, std::size_t count) {
    Json out = Json::array();
    for (std::size_t c = from; c < from + count; ++c) {
        auto item = PrizeJson(row[c]);
        if (!item) return std::nullopt;
        out.push_back(*item);
    }
    return out;
}

// Turns a payout-control row, a prize pattern and a percentage, into its named form. The pattern
// {5, 30} becomes {"prizeAtLeast": 5, "rejectPercent": 30}.
std::optional<Json> RemoveRowJson(const SlotConfig::RemoveRow& row) {
    const uint32_t pattern = row[0];
    const uint32_t bonus = BonusOf(pattern);
    const uint32_t value = ValueOf(pattern);
    const uint32_t multiplier = MultiplierOf(pattern);
    Json out = Json::object();
    // Must be tested first: a zero pattern would also fit the next case and come out as
    // "prizeAtLeast": 0, which the reader refuses.
    if (pattern == 0) {
        out["noPrize"] = true;
    } else if (bonus == 0 && multiplier == 0) {
        out["prizeAtLeast"] = value;
    } else if (bonus > 100 && bonus <= 100 + kJackpotIds && value == 0 && multiplier == 0) {
        out["jackpot"] = bonus - 100;
    } else if (bonus == SlotConfig::PRIZE_ANY_VERT && multiplier == 0) {
        out["verticalPrizeAtLeast"] = value;
    } else if (bonus >= 1 && bonus <= kBonusMax) {
        out["bonus"] = bonus;
        // Zero minimums are left out because the reader takes a missing one as 0.
        if (value != 0) out["prizeAtLeast"] = value;
        if (multiplier != 0) out["multiplierAtLeast"] = multiplier;
    } else {
        return std::nullopt;
    }
    out["rejectPercent"] = row[1];
    return out;
}

std::optional<Json> RemoveTableJson(const std::vector<SlotConfig::RemoveRow>& rows) {
    Json out = Json::array();
    for (const SlotConfig::RemoveRow& row : rows) {
        auto item = RemoveRowJson(row);
        if (!item) return std::nullopt;
        out.push_back(*item);
    }
    return out;
}

// The file's layout: objects one member a line, short arrays and small objects on one line.
std::string Inline(const Json& value) {
    // Unlike the library's compact dump, this form puts a space after each comma and colon.
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i)
            text.append(i ? ", " : "").append(Inline(value[i]));
        return text + "]";
    }
    if (value.is_object()) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            text.append(first ? "" : ", ").append(Json(key).dump()).append(": ").append(Inline(member));
            first = false;
        }
        return text + "}";
    }
    return value.dump();
}

// Decides whether Layout may keep a value on one line.
bool FitsOnALine(const Json& value) {
    if (!value.is_structured()) return true;
    for (const auto& member : value) {
        // An array inside anything forces a break, as does an object inside an object. So payLines
        // puts each line on a row of its own, while a list of small prize objects can stay
        // together.
        if (member.is_array() || (member.is_object() && value.is_object())) return false;
        if (member.is_object() && !FitsOnALine(member)) return false;
    }
    // The width counts the value alone, without its indentation or key.
    return Inline(value).size() <= 96;
}

void Layout(const Json& value, int indent, std::string& out) {
    // The outermost object is broken up however short it is, so the file starts with one member a
    // line.
    if (FitsOnALine(value) && !(value.is_object() && indent == 0)) {
        out += Inline(value);
        return;
    }
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    std::size_t i = 0;
    // For arrays, items() hands out positions as keys; they are used only when the value is an
    // object.
    for (const auto& [key, member] : value.items()) {
        out += pad;
        if (object) out += Json(key).dump() + ": ";
        Layout(member, indent + 2, out);
        // The count is raised before the comparison, so the last member gets no comma.
        out += ++i < value.size() ? ",\n" : "\n";
    }
    // No line break follows the closing bracket: the caller adds the comma or break, and Write
    // ends the file.
    out += std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}

// ---- Reading -------------------------------------------------------------------------------------

// The first fault found in the file: thrown by the checks, caught by Read.
struct FileFault {
    // Raw text of the form path, what was found, what is allowed. It can quote the file, so Read
    // escapes it before handing it out.
    std::string line;
};

// Longest quotation of a file value in an error message, the three dots included.
constexpr std::size_t kShownMax = 40;

// `value` as JSON text, written only as far as `out` reaches `limit` (a huge or deeply nested value is
// never written whole); strings escaped to ASCII, bytes that are not UTF-8 replaced.
void ShownInto(const Json& value, std::string& out, std::size_t limit) {
    // The text may pass the limit by the last piece written; that surplus tells Shown that it has
    // to cut.
    if (out.size() > limit) return;
    if (!value.is_structured()) {
        // The library's default handler throws on bytes that are not UTF-8. With ASCII output, the
        // later cut cannot split a character.
        out += value.dump(-1, ' ', true, Json::error_handler_t::replace);
        return;
    }
    const bool object = value.is_object();
    out += object ? '{' : '[';
    bool first = true;
    for (const auto& [key, member] : value.items()) {
        if (out.size() > limit) return;
        if (!first) out += ", ";
        first = false;
        if (object) out += Json(key).dump(-1, ' ', true, Json::error_handler_t::replace) + ": ";
        ShownInto(member, out, limit);
    }
    out += object ? '}' : ']';
}

std::string Shown(const Json& value) {
    std::string text;
    ShownInto(value, text, kShownMax);
    // A text of 50 characters is shown as its first 37 and three dots, 40 in all.
    if (text.size() > kShownMax) text = text.substr(0, kShownMax - 3) + "...";
    return text;
}

// Gives messages such as "highestBet: found 300, allowed a whole number 1..255". Being marked
// noreturn, it lets functions like Whole end in a call to it without returning a value.
[[noreturn]] void Fault(const std::string& path, const Json& found, const std::string& allowed) {
    throw FileFault{path + ": found " + Shown(found) + ", allowed " + allowed};
}

[[noreturn]] void Missing(const std::string& path, const std::string& allowed) {
    throw FileFault{path + ": missing, allowed " + allowed};
}

std::string Range(int64_t low, int64_t high) {
    return "a whole number " + std::to_string(low) + ".." + std::to_string(high);
}

// An object whose keys are all among `known`.
const Json& ObjectAt(const Json& value, const std::string& path, std::initializer_list<const char*> known,
                     const std::string& what) {
    // The type is tested before the keys are walked, since items() would also accept an array or a
    // plain value.
    if (!value.is_object()) Fault(path, value, what);
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        // Unknown keys are an error because a misspelled optional field would otherwise quietly
        // take its default.
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) {
            std::string names;
            for (const char* k : known)
                names.append(names.empty() ? "" : ", ").append(k);
            throw FileFault{path + "." + key + ": unknown field, allowed " + names};
        }
    }
    return value;
}

// Reads a whole number within [low, high]. A number with a fraction or exponent is held as
// floating point and refused, so 5.0 does not pass for 5. `high` must not be negative, as it is
// compared as unsigned.
int64_t Whole(const Json& value, const std::string& path, int64_t low, int64_t high) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        // The upper bound is compared before the conversion to signed: 18446744073709551615 would
        // otherwise turn into -1 and could pass a range that allows negatives.
        if (v <= static_cast<uint64_t>(high) && static_cast<int64_t>(v) >= low)
            return static_cast<int64_t>(v);
    } else if (value.is_number_integer()) {
        // Negative numbers arrive here, since the parser keeps the others as unsigned.
        const auto v = value.get<int64_t>();
        if (v >= low && v <= high) return v;
    }
    Fault(path, value, Range(low, high));
}

// Returns nullptr for an absent key, otherwise a pointer into `object` that is valid only as long
// as it is. A key holding JSON null counts as present and then fails the caller's type check.
const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int64_t WholeField(const Json& object, const std::string& path, const char* key, int64_t low, int64_t high,
                   std::optional<int64_t> fallback = std::nullopt) {
    // An empty path stands for the top level, where the name has no leading dot.
    const std::string at = path.empty() ? key : path + "." + key;
    const Json* value = Member(object, key);
    if (!value) {
        // The fallback covers only an absent field; one that is present but wrong is still a
        // fault.
        if (fallback) return *fallback;
        Missing(at, Range(low, high));
    }
    return Whole(*value, at, low, high);
}

bool BoolField(const Json& object, const std::string& path, const char* key, bool fallback) {
    const Json* value = Member(object, key);
    if (!value) return fallback;
    // Numbers are not taken for truth values: 0 and 1 are refused here.
    if (!value->is_boolean()) Fault(path.empty() ? key : path + "." + key, *value, "true or false");
    return value->get<bool>();
}

std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Checks type and length, so callers may index up to the checked size. The entries themselves are
// left to them.
const Json& ArrayAt(const Json& value, const std::string& path, std::size_t low, std::size_t high,
                    const std::string& what) {
    const std::string allowed =
        low == high ? "an array of " + std::to_string(low) + " " + what
                    : "an array of " + std::to_string(low) + ".." + std::to_string(high) + " " + what;
    if (!value.is_array()) Fault(path, value, allowed);
    if (value.size() < low || value.size() > high)
        throw FileFault{path + ": found " + std::to_string(value.size()) + " entries, allowed " + allowed};
    return value;
}

// What the reader knows while it checks the prize table.
struct Context {
    // Supplies the bonus games a prize may name, through HandlesBonus.
    const MachineSpec* machineSpec = nullptr;
    // The highest jackpot id a prize may name; 0 allows none. It must be known before the first
    // icon is read.
    int32_t jackpotCount = 0;
};

// Lists the playable games for an error message, for example "1, 2, 3, 4, 5, 6, 8" for SlotTurfe.
std::string HandledBonuses(const MachineSpec& catalogEntry) {
    std::string ids;
    for (uint32_t b = 1; b <= kBonusMax; ++b) {
        if (catalogEntry.HandlesBonus(b)) ids.append(ids.empty() ? "" : ", ").append(std::to_string(b));
    }
    return ids;
}

// Reads one prize into its packed word, the reverse of PrizeJson. Plain 10 stays 10, while
// {"pays": 10, "bonus": 2, "multiplier": 3} becomes PrizeItem(10, 2, 3).
uint32_t PrizeItemAt(const Json& value, const std::string& path, const Context& context) {
    const std::string what =
        "a prize: bet units 0..65535, or {\"pays\", \"bonus\", \"multiplier\"} or "
        "{\"pays\", \"jackpot\"}";
    // Accepts every JSON number at first so that 2.5 or -1 gets the range message from Whole
    // rather than the general one.
    if (value.is_number()) return static_cast<uint32_t>(Whole(value, path, 0, kValueMax));
    if (!value.is_object()) Fault(path, value, what);
    ObjectAt(value, path, {"pays", "bonus", "multiplier", "jackpot"}, what);
    // A prize may consist of a bonus or jackpot alone, so a missing "pays" counts as 0.
    const auto pays = static_cast<uint32_t>(WholeField(value, path, "pays", 0, kValueMax, 0));
    const Json* bonus = Member(value, "bonus");
    const Json* jackpot = Member(value, "jackpot");
    if (bonus && jackpot) throw FileFault{path + ": both \"bonus\" and \"jackpot\", allowed one of them"};
    if (jackpot) {
        if (Member(value, "multiplier"))
            throw FileFault{path +
                            ".multiplier: a jackpot prize has no multiplier, allowed only with \"bonus\""};
        if (context.jackpotCount < 1)
            Fault(path + ".jackpot", *jackpot, "none: the machine has no jackpots (jackpots.count is 0)");
        const auto j = static_cast<uint32_t>(Whole(*jackpot, path + ".jackpot", 1, context.jackpotCount));
        // Jackpot j travels as code 100 + j; SlotResult::AddPrize subtracts the 100 again when the
        // line wins.
        return SlotConfig::PrizeItem(pays, static_cast<uint8_t>(100 + j), 0);
    }
    if (bonus) {
        const auto b = static_cast<uint32_t>(Whole(*bonus, path + ".bonus", 1, kBonusMax));
        // The id may be within 1..9 and still name a game this class does not handle: bonus 7 on
        // SlotTurfe is refused here.
        if (!context.machineSpec->HandlesBonus(b)) {
            Fault(path + ".bonus", *bonus,
                  "a bonus game " + std::string(context.machineSpec->machineClass) +
                      " plays: " + HandledBonuses(*context.machineSpec));
        }
        const auto m = static_cast<uint32_t>(WholeField(value, path, "multiplier", 0, 255, 0));
        // Bonus 1's boxes are worth their multiplier: a box worth 0 never counts as opened.
        if (b == 1 && m == 0)
            Fault(path + ".multiplier", Json(0), "1..255 for bonus game 1 (its boxes worth 0 never open)");
        return SlotConfig::PrizeItem(pays, static_cast<uint8_t>(b), static_cast<uint8_t>(m));
    }
    if (Member(value, "multiplier"))
        throw FileFault{path +
                        ".multiplier: a prize without a bonus game has no multiplier, allowed only "
                        "with \"bonus\""};
    return pays;
}

// Reads a list of exactly `count` prizes.
std::vector<uint32_t> PrizeListAt(const Json& object, const std::string& path, const char* key,
                                  std::size_t count, const std::string& what, const Context& context,
                                  bool required) {
    const std::string at = path + "." + key;
    const Json* value = Member(object, key);
    if (!value) {
        if (required) Missing(at, "an array of " + std::to_string(count) + " " + what);
        // An absent optional list becomes zeros of full length, so Build can index the result
        // without testing for it.
        return std::vector<uint32_t>(count, 0);
    }
    ArrayAt(*value, at, count, count, what);
    std::vector<uint32_t> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(PrizeItemAt((*value)[i], Index(at, i), context));
    return out;
}

// Reads one payout-control row into a pattern and a percentage, the reverse of RemoveRowJson. The
// kind of row is settled from the fields present before any value but the percentage is read.
SlotConfig::RemoveRow RemoveRowAt(const Json& value, const std::string& path, bool verticalLines) {
    const std::string what =
        "{\"rejectPercent\"} with one of \"noPrize\", \"prizeAtLeast\", \"jackpot\", "
        "\"verticalPrizeAtLeast\", \"bonus\"";
    ObjectAt(value, path,
             {"noPrize", "prizeAtLeast", "jackpot", "verticalPrizeAtLeast", "bonus", "multiplierAtLeast",
              "rejectPercent"},
             what);
    const auto percent = static_cast<uint32_t>(WholeField(value, path, "rejectPercent", 0, 100));
    const bool noPrize = Member(value, "noPrize") != nullptr;
    const bool jackpot = Member(value, "jackpot") != nullptr;
    const bool vertical = Member(value, "verticalPrizeAtLeast") != nullptr;
    const bool bonus = Member(value, "bonus") != nullptr;
    const bool atLeast = Member(value, "prizeAtLeast") != nullptr;
    const bool multiplier = Member(value, "multiplierAtLeast") != nullptr;
    // "prizeAtLeast" is a kind of its own only without "bonus", where it is just a minimum. So
    // {"bonus": 2, "prizeAtLeast": 5} counts 1, {"jackpot": 1, "bonus": 2} counts 2 and a lone
    // "rejectPercent" counts 0; only the first is accepted.
    const int kinds = int{noPrize} + int{jackpot} + int{vertical} + int{bonus} + int{atLeast && !bonus};
    if (kinds != 1 || (multiplier && !bonus) || ((noPrize || jackpot || vertical) && atLeast)) {
        throw FileFault{path + ": found " + Shown(value) +
                        ", allowed one kind of row: {\"noPrize\": true}, {\"prizeAtLeast\"}, {\"jackpot\"}, "
                        "{\"verticalPrizeAtLeast\"} or {\"bonus\"[, \"prizeAtLeast\", "
                        "\"multiplierAtLeast\"]}, each with \"rejectPercent\""};
    }
    // From here on value["..."] is used on a const object, which requires the key to exist. The
    // flags above guarantee that in each branch.
    if (noPrize) {
        if (!value["noPrize"].is_boolean() || !value["noPrize"].get<bool>())
            Fault(path + ".noPrize", value["noPrize"], "true");
        // Pattern 0 is the mark for a hand without a prize.
        return {0, percent};
    }
    if (jackpot) {
        // The range is the fixed 1..10, not the machine's own jackpot count, which this function
        // is not given.
        const auto j = static_cast<uint32_t>(Whole(value["jackpot"], path + ".jackpot", 1, kJackpotIds));
        return {SlotConfig::PrizeItem(0, static_cast<uint8_t>(100 + j), 0), percent};
    }
    if (vertical) {
        // Such a row is refused without vertical lines, where no vertical prize can occur for it
        // to match.
        if (!verticalLines) {
            Fault(path + ".verticalPrizeAtLeast", value["verticalPrizeAtLeast"],
                  "only on a machine with vertical lines (verticalLines is false)");
        }
        const auto v = static_cast<uint32_t>(
            Whole(value["verticalPrizeAtLeast"], path + ".verticalPrizeAtLeast", 0, kValueMax));
        return {SlotConfig::PrizeItem(v, SlotConfig::PRIZE_ANY_VERT, 0), percent};
    }
    if (bonus) {
        const auto b = static_cast<uint32_t>(Whole(value["bonus"], path + ".bonus", 1, kBonusMax));
        const auto v = static_cast<uint32_t>(WholeField(value, path, "prizeAtLeast", 0, kValueMax, 0));
        const auto m = static_cast<uint32_t>(WholeField(value, path, "multiplierAtLeast", 0, 255, 0));
        return {SlotConfig::PrizeItem(v, static_cast<uint8_t>(b), static_cast<uint8_t>(m)), percent};
    }
    // The minimum starts at 1 because 0 would pack to the same pattern as "noPrize".
    const auto v = static_cast<uint32_t>(Whole(value["prizeAtLeast"], path + ".prizeAtLeast", 1, kValueMax));
    return {v, percent};
}

std::vector<SlotConfig::RemoveRow> RemoveTableAt(const Json& object, const std::string& path, const char* key,
                                                 bool verticalLines) {
    const std::string at = path + "." + key;
    const Json* value = Member(object, key);
    // An absent table equals an empty one: no rows.
    if (!value) return {};
    ArrayAt(*value, at, 0, 64, "payout-control rows");
    std::vector<SlotConfig::RemoveRow> rows;
    for (std::size_t i = 0; i < value->size(); ++i)
        rows.push_back(RemoveRowAt((*value)[i], Index(at, i), verticalLines));
    return rows;
}

// Converts the checked tree into a configuration, stopping at the first fault. The order carries
// dependencies: the class decides how many icons and bonus games are allowed, verticalLines limits
// the pay lines and prizes, and the jackpot count limits the prize table. `machineSpecOut` is set
// early, so after a throw it may point at an entry although the build failed.
SlotConfig Build(const Json& root, const MachineSpec*& machineSpecOut) {
    ObjectAt(
        root, "(file)",
        {"machineClass", "gameID", "creditsPerBetUnit", "highestBet", "eachLineHasItsOwnBet", "shuffleMode",
         "payLines", "verticalLines", "icons", "jackpots", "payoutControl", "bonusGames", "lottery"},
        "a JSON object (a machine definition)");
    SlotConfig conf;

    std::string classes;
    for (const MachineSpec& catalogEntry : MachineCatalog::All())
        classes.append(classes.empty() ? "" : ", ").append(catalogEntry.machineClass);
    const Json* machineClass = Member(root, "machineClass");
    if (!machineClass) Missing("machineClass", "one of " + classes);
    // The temporary string lasts until the search is over, and the result points into the
    // catalogue, not into the string. A value that is not text gives nullptr and the fault below.
    const MachineSpec* catalogEntry =
        machineClass->is_string() ? MachineCatalog::FindClass(machineClass->get<std::string>()) : nullptr;
    if (!catalogEntry) Fault("machineClass", *machineClass, "one of " + classes);
    machineSpecOut = catalogEntry;

    const Json* gameID = Member(root, "gameID");
    const std::string idAllowed = "1..16 letters, digits or _ (the machine's stored keys start with it)";
    if (!gameID) Missing("gameID", idAllowed);
    if (!gameID->is_string()) Fault("gameID", *gameID, idAllowed);
    conf.gameID = gameID->get<std::string>();
    // Converting to unsigned char first is required, because isalnum is undefined for the negative
    // values a plain char can have.
    if (conf.gameID.empty() || conf.gameID.size() > 16 ||
        !std::all_of(conf.gameID.begin(), conf.gameID.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
        Fault("gameID", *gameID, idAllowed);
    }

    conf.basePrice = static_cast<uint32_t>(WholeField(root, "", "creditsPerBetUnit", 1, 100));
    conf.betMax = static_cast<uint8_t>(WholeField(root, "", "highestBet", 1, 255));
    conf.usePerLineBet = BoolField(root, "", "eachLineHasItsOwnBet", false);
    if (const Json* mode = Member(root, "shuffleMode")) {
        // Comparing with a value of another type is simply false, so a number or null ends in the
        // fault below. Without the field, the configuration keeps its default mode.
        if (*mode == "COMMON") {
            conf.shuffleMode = SlotShuffle::COMMON;
        } else if (*mode == "NOT_REPEAT") {
            conf.shuffleMode = SlotShuffle::NOT_REPEAT;
        } else {
            Fault("shuffleMode", *mode,
                  "\"COMMON\" (every cell drawn on its own) or \"NOT_REPEAT\" (a reel's middle cell never "
                  "repeats the cell above or below)");
        }
    }

    // Lines.
    const bool verticalLines = BoolField(root, "", "verticalLines", false);
    // Vertical lines take five of the line slots, one per reel. With 25 slots in all, that leaves
    // 20 for pay lines.
    const std::size_t payLineMax = static_cast<std::size_t>(SlotConfig::LINE_MAX) - (verticalLines ? 5u : 0u);
    const Json* payLines = Member(root, "payLines");
    if (!payLines) Missing("payLines", "an array of pay lines, each the rows 0..2 crossed on reels 1..5");
    ArrayAt(*payLines, "payLines", 1, payLineMax,
            std::string("pay lines") + (verticalLines ? " (25 lines in all with the 5 vertical ones)" : ""));
    for (std::size_t l = 0; l < payLines->size(); ++l) {
        const std::string at = Index("payLines", l);
        const Json& line =
            ArrayAt((*payLines)[l], at, 5, 5, "rows (0 top, 1 middle, 2 bottom), one per reel");
        // One row number per reel: {0, 1, 2, 1, 0} runs from the top left down to the middle of
        // the bottom row and up again.
        SlotConfig::Line rows{};
        for (std::size_t r = 0; r < 5; ++r)
            rows[r] = static_cast<uint8_t>(Whole(line[r], Index(at, r), 0, 2));
        conf.lines.push_back(rows);
    }
    // The vertical lines take the slots right after the pay lines, so 20 pay lines give a start of
    // 20; -1 stands for none.
    conf.verticalLinesStart = verticalLines ? static_cast<int32_t>(conf.lines.size()) : -1;

    // Jackpots first: the prize table names them.
    const Json* jackpots = Member(root, "jackpots");
    if (!jackpots) Missing("jackpots", "an object with count, lowestBet, lowestLines and pots");
    ObjectAt(*jackpots, "jackpots", {"count", "lowestBet", "lowestLines", "pots"},
             "an object with count, lowestBet, lowestLines and pots");
    conf.jackpotCount =
        static_cast<int32_t>(WholeField(*jackpots, "jackpots", "count", 0, SlotConfig::JACKPOT_COUNT_MAX));
    conf.jackpotBet = static_cast<uint8_t>(WholeField(*jackpots, "jackpots", "lowestBet", 0, 255));
    conf.jackpotLines = static_cast<uint8_t>(WholeField(*jackpots, "jackpots", "lowestLines", 0, 255));
    const Json* pots = Member(*jackpots, "pots");
    if (!pots) Missing("jackpots.pots", "an array of at least jackpots.count pots");
    // Extra pots beyond the count are accepted and kept; fewer would leave a counted jackpot
    // without its numbers.
    ArrayAt(*pots, "jackpots.pots", static_cast<std::size_t>(conf.jackpotCount),
            static_cast<std::size_t>(SlotConfig::JACKPOT_COUNT_MAX), "pots (at least jackpots.count)");
    // Emptied so that only the file's pots remain. The three lists grow together, and entry j of
    // each belongs to the same pot.
    conf.jackpotMin.clear();
    conf.jackpotMax.clear();
    conf.jackpotSpeedUp.clear();
    for (std::size_t j = 0; j < pots->size(); ++j) {
        const std::string at = Index("jackpots.pots", j);
        const Json& pot =
            ObjectAt((*pots)[j], at, {"startInHundredths", "capInHundredths", "growthInHundredthsPerCredit"},
                     "an object with startInHundredths, capInHundredths and growthInHundredthsPerCredit");
        const auto start = WholeField(pot, at, "startInHundredths", 0, UINT32_MAX);
        // The start value is the lower bound of the cap: a pot starting at 50000 cannot have a cap
        // of 40000.
        const auto cap = WholeField(pot, at, "capInHundredths", start, UINT32_MAX);
        const Json* growth = Member(pot, "growthInHundredthsPerCredit");
        if (!growth) Missing(at + ".growthInHundredthsPerCredit", "a number 0..10000");
        // The type is tested first because get<double>() throws on text. Fractions are allowed
        // here, unlike in the amounts above.
        if (!growth->is_number() || growth->get<double>() < 0 || growth->get<double>() > 10000)
            Fault(at + ".growthInHundredthsPerCredit", *growth, "a number 0..10000");
        conf.jackpotMin.push_back(static_cast<uint32_t>(start));
        conf.jackpotMax.push_back(static_cast<uint32_t>(cap));
        // Narrowed to float, which is why Write goes through ShortFloat to give back the short
        // decimal.
        conf.jackpotSpeedUp.push_back(static_cast<float>(growth->get<double>()));
    }

    // Icons and the prize table.
    const Json* icons = Member(root, "icons");
    if (!icons) Missing("icons", "an array of 1..20 icons");
    // The class's table has a picture for each of its own icons and no more.
    const std::size_t drawable = catalogEntry->Config().iconFrequence.size();
    ArrayAt(*icons, "icons", 1, drawable,
            "icons (the " + std::string(catalogEntry->machineClass) + " table draws " +
                std::to_string(drawable) + ")");
    const Context context{catalogEntry, conf.jackpotCount};
    // Makes a row for each icon before the loop fills the rows by position.
    conf.CreateEmptyPrizeTable(static_cast<uint32_t>(icons->size()));
    // Kept in 64 bits, so that large weights cannot wrap round to a small sum and slip past the
    // limit after the loop.
    uint64_t weightSum = 0;
    for (std::size_t i = 0; i < icons->size(); ++i) {
        const std::string at = Index("icons", i);
        const Json& icon =
            ObjectAt((*icons)[i], at,
                     {"icon", "weight", "runPrizes", "anywherePrizes", "centerThreePrize", "verticalPrizes"},
                     "an object with weight and runPrizes (anywherePrizes, centerThreePrize, verticalPrizes "
                     "optional)");
        if (const Json* label = Member(icon, "icon")) {
            // The label is optional, but if given it must equal the position. An entry moved or
            // deleted without renumbering is caught this way instead of shifting the prizes to
            // other icons.
            if (!label->is_number_integer() || label->get<int64_t>() != static_cast<int64_t>(i))
                Fault(at + ".icon", *label, std::to_string(i) + " (icons are listed in order from 0)");
        }
        const auto weight = static_cast<uint32_t>(WholeField(icon, at, "weight", 0, UINT32_MAX));
        weightSum += weight;
        conf.iconFrequence.push_back(weight);
        const auto pos = static_cast<int32_t>(i);
        // The only required prize list; entry n - 1 is the prize for a run of n icons.
        const auto run =
            PrizeListAt(icon, at, "runPrizes", 5, "prizes for runs of 1..5 icons", context, true);
        conf.AddCommonPrize(pos, run[0], run[1], run[2], run[3], run[4]);
        const auto any = PrizeListAt(icon, at, "anywherePrizes", 4,
                                     "prizes for 1..4 icons anywhere on a line", context, false);
        // Zero when the field is absent, like the optional lists.
        uint32_t center = 0;
        if (const Json* c = Member(icon, "centerThreePrize"))
            center = PrizeItemAt(*c, at + ".centerThreePrize", context);
        conf.AddExtraPrize(pos, any[0], any[1], any[2], any[3], center);
        const auto vertical =
            PrizeListAt(icon, at, "verticalPrizes", 3,
                        "prizes for 1..3 icons in a reel (only the third is paid)", context, false);
        // Listing zeros is harmless, so only a real prize is refused: without vertical lines it
        // could never be won.
        if (!verticalLines &&
            std::any_of(vertical.begin(), vertical.end(), [](uint32_t v) { return v != 0; })) {
            Fault(at + ".verticalPrizes", icon["verticalPrizes"],
                  "only zeros on a machine without vertical lines (verticalLines is false)");
        }
        conf.AddVerticalPrize(pos, vertical[0], vertical[1], vertical[2]);
    }
    // A single icon may have weight 0, but at least one must be drawable, and the total has to fit
    // 32 bits.
    if (weightSum == 0 || weightSum > UINT32_MAX) {
        throw FileFault{"icons: weights add up to " + std::to_string(weightSum) + ", allowed 1.." +
                        std::to_string(UINT32_MAX)};
    }

    // Payout control.
    const Json* control = Member(root, "payoutControl");
    if (!control) Missing("payoutControl", "an object with the normal, easy and heavy tables");
    ObjectAt(*control, "payoutControl",
             {"easyAtOrBelowCredit", "heavyAtOrAboveCredit", "normal", "easy", "heavy"},
             "an object with easyAtOrBelowCredit, heavyAtOrAboveCredit, normal, easy, heavy");
    // Both thresholds may be left out, but "payoutControl" itself may not.
    conf.creditForEasy =
        static_cast<uint32_t>(WholeField(*control, "payoutControl", "easyAtOrBelowCredit", 0, UINT32_MAX, 0));
    conf.creditForHeavy = static_cast<uint32_t>(
        WholeField(*control, "payoutControl", "heavyAtOrAboveCredit", 0, UINT32_MAX, 9999900));
    conf.prizeRemove = RemoveTableAt(*control, "payoutControl", "normal", verticalLines);
    conf.prizeRemoveEasy = RemoveTableAt(*control, "payoutControl", "easy", verticalLines);
    conf.prizeRemoveHeavy = RemoveTableAt(*control, "payoutControl", "heavy", verticalLines);

    // Bonus games.
    if (const Json* bonus = Member(root, "bonusGames")) {
        ObjectAt(*bonus, "bonusGames", {"difficultyPercent", "bonus3Prizes", "bonus5Prize"},
                 "an object with difficultyPercent, bonus3Prizes, bonus5Prize");
        if (const Json* d = Member(*bonus, "difficultyPercent")) {
            // One for each bonus game the class has: a missing one would quietly be 0.
            const std::size_t games = catalogEntry->Config().bonusDificulty.size();
            ArrayAt(*d, "bonusGames.difficultyPercent", games, games,
                    "percentages, one per bonus game from 1");
            // Position k belongs to bonus game k + 1, the same shift as BonusIndex.
            for (std::size_t k = 0; k < d->size(); ++k)
                conf.bonusDificulty.push_back(
                    static_cast<uint16_t>(Whole((*d)[k], Index("bonusGames.difficultyPercent", k), 0, 100)));
        }
        if (const Json* b3 = Member(*bonus, "bonus3Prizes")) {
            // Exactly five prizes, or no list at all, in which case the configuration's own stays
            // as it was.
            ArrayAt(*b3, "bonusGames.bonus3Prizes", 5, 5, "prizes in bet units");
            for (std::size_t k = 0; k < 5; ++k)
                conf.bonus3Prize.push_back(static_cast<uint32_t>(
                    Whole((*b3)[k], Index("bonusGames.bonus3Prizes", k), 0, kValueMax)));
        }
        conf.bonus5Prize =
            static_cast<uint32_t>(WholeField(*bonus, "bonusGames", "bonus5Prize", 0, kValueMax, 0));
    }

    // The lottery.
    if (const Json* lottery = Member(root, "lottery")) {
        ObjectAt(
            *lottery, "lottery",
            {"lowestBet", "prizeInHundredths", "maxInHundredths", "voidPercent", "voidPercentChangePerBet"},
            "an object with lowestBet, prizeInHundredths, maxInHundredths, voidPercent, "
            "voidPercentChangePerBet");
        // Zero is not allowed because Write takes a lowest bet of 0 to mean that there is no
        // lottery.
        conf.senaBet = static_cast<uint16_t>(WholeField(*lottery, "lottery", "lowestBet", 1, 255));
        conf.senaMin =
            static_cast<uint32_t>(WholeField(*lottery, "lottery", "prizeInHundredths", 0, INT32_MAX));
        // The prize serves both as lower bound and as default, so a file without a maximum gets
        // one equal to the prize.
        conf.senaMax = static_cast<uint32_t>(
            WholeField(*lottery, "lottery", "maxInHundredths", conf.senaMin, INT32_MAX, conf.senaMin));
        conf.senaDifficult = static_cast<int32_t>(WholeField(*lottery, "lottery", "voidPercent", 0, 100));
        conf.senaDifficultBet =
            static_cast<int32_t>(WholeField(*lottery, "lottery", "voidPercentChangePerBet", -100, 100, 0));
    }
    return conf;
}

// Draws a NOT_REPEAT reel makes on average for its middle cell, which must differ from the cells above
// and below; infinite when no icon can (fewer than three icons can be drawn).
double MiddleCellDraws(const std::vector<uint32_t>& weights) {
    // Takes each pair of icons above (a) and below (b), weighs it by its chance pa * pb and
    // multiplies by the 1 / accepted draws that pair needs. Three equal weights: the cells match
    // in 1/3 of cases and need 1.5 draws, and differ in 2/3 and need 3, so the average is 0.5 + 2
    // = 2.5. The weights must not all be 0, which Build has ruled out.
    double sum = 0;
    for (const uint32_t w : weights)
        sum += w;
    double draws = 0;
    for (std::size_t a = 0; a < weights.size(); ++a) {
        for (std::size_t b = 0; b < weights.size(); ++b) {
            const double pa = weights[a] / sum, pb = weights[b] / sum;
            // Pairs that can never be drawn are skipped; they add nothing, and their acceptance
            // must not trigger the infinite result.
            if (pa == 0 || pb == 0) continue;
            // If both cells show the same icon, its chance is taken off only once.
            const double accepted = 1 - pa - (a == b ? 0 : pb);
            // A small bound instead of 0, because subtracting fractions can leave a tiny remainder
            // where the exact result is 0.
            if (accepted <= 1e-12) return std::numeric_limits<double>::infinity();
            draws += pa * pb / accepted;
        }
    }
    return draws;
}

// Numbers that pass every range check but would keep a machine from ever finishing a hand.
void RefuseEndlessPlay(const SlotConfig& conf) {
    // In the other mode no cell depends on its neighbours, so nothing is drawn again.
    if (conf.shuffleMode != SlotShuffle::NOT_REPEAT) return;
    const auto drawn =
        std::count_if(conf.iconFrequence.begin(), conf.iconFrequence.end(), [](uint32_t w) { return w > 0; });
    // With only two icons, the cells above and below can show both and leave none for the middle.
    if (drawn < 3) {
        throw FileFault{"shuffleMode: found \"NOT_REPEAT\" with " + std::to_string(drawn) +
                        " icons of weight above 0, allowed at least 3 (a reel's middle cell differs from "
                        "the cells above and below)"};
    }
    const double draws = MiddleCellDraws(conf.iconFrequence);
    // Weights 98, 1 and 1 fail: the first icon is above and below in 0.9604 of cases, each needing
    // 1 / 0.02 = 50 draws, which alone gives about 48.
    if (draws > kMiddleDrawsMax) {
        char figure[32];
        // The cap keeps an enormous average down to 16 digits, well within the buffer.
        std::snprintf(figure, sizeof figure, "%.0f", std::min(draws, 1e15));
        throw FileFault{"icons: with \"NOT_REPEAT\" these weights take " + std::string(figure) +
                        " draws on average for a reel's middle cell, allowed at most " +
                        std::to_string(kMiddleDrawsMax) + " (one icon outweighs all the others)"};
    }
}

// Watches the parser: refuses nesting deeper than any machine file needs (before it can exhaust the
// stack) and a key given twice in one object (JSON readers keep only one of them, silently).
class ParseWatch {
  public:
    static constexpr std::size_t DEPTH_MAX = 16;

    // Called by the parser for each start, key, value and end while the tree is still being built,
    // so a fault stops the reading at once. Returning true keeps the element; false would make the
    // parser drop it.
    bool operator()(int, nlohmann::detail::parse_event_t event, Json& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // Tested before the new level is added: 16 levels may be open and the 17th is
                // refused.
                if (frames_.size() >= DEPTH_MAX)
                    throw FileFault{Where() + ": nested deeper than " + std::to_string(DEPTH_MAX) +
                                    " levels, allowed a machine definition (5 levels)"};
                // Opens a level with no keys seen and position 0.
                frames_.push_back({event == Event::object_start, {}, {}, 0});
                break;
            case Event::key: {
                Frame& frame = frames_.back();
                // At a key event, `parsed` holds the key itself. It is stored before the duplicate
                // test so that Where names it in the message.
                frame.key = parsed.get<std::string>();
                if (!frame.keys.insert(frame.key).second)
                    throw FileFault{Where() + ": given twice, allowed once (only one of them would be read)"};
                break;
            }
            case Event::object_end:
            case Event::array_end:
                // The finished level goes first, because Counted must then count it as one element
                // of the array around it.
                frames_.pop_back();
                Counted();
                break;
            case Event::value:
                Counted();
                break;
        }
        return true;
    }

  private:
    // One open object or array. Objects use the keys and arrays the index.
    struct Frame {
        bool object;
        // Every key met so far in this object, to catch a repetition.
        std::set<std::string> keys;
        std::string key;
        // Number of finished elements, which is also the position of the one being read.
        std::size_t index;
    };
    void Counted() {
        // Objects need no count, and at the very end no level is left to count in.
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    }
    // The path of the value being read, as the checks name it.
    std::string Where() const {
        std::string path;
        // Goes from the outermost level inwards: an object at key "icons", an array at position 2
        // and an object at key "weight" give "icons[2].weight".
        for (const Frame& frame : frames_) {
            if (frame.object) {
                // An object just opened has no key yet and adds nothing to the path.
                if (!frame.key.empty()) path += (path.empty() ? "" : ".") + frame.key;
            } else {
                path = Index(path, frame.index);
            }
        }
        return path.empty() ? "(file)" : path;
    }
    std::vector<Frame> frames_;
};

// The line where a block comment opens that never closes; 0 when every one closes.
std::size_t UnclosedCommentLine(std::string_view text) {
    enum class In { Code, String, LineComment, BlockComment } in = In::Code;
    std::size_t line = 1, opened = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '\n') ++line;
        switch (in) {
            case In::Code:
                if (c == '"') in = In::String;
                if (c == '/' && next == '/') in = In::LineComment, ++i;
                if (c == '/' && next == '*') in = In::BlockComment, opened = line, ++i;
                break;
            case In::String:
                // Skips the escaped character, so that \" does not end the string.
                if (c == '\\') ++i;
                if (c == '"') in = In::Code;
                break;
            case In::LineComment:
                if (c == '\n') in = In::Code;
                break;
            case In::BlockComment:
                if (c == '*' && next == '/') in = In::Code, ++i;
                break;
        }
    }
    return in == In::BlockComment ? opened : 0;
}

// The reader's own words for why `text` is not JSON: the position and what was found, short.
std::string NotJson(std::string_view text, const Json::exception& error) {
    // Looked for first, because this names the line where the comment opens rather than the place
    // where the parser gave up.
    if (const std::size_t line = UnclosedCommentLine(text))
        return "not JSON: line " + std::to_string(line) + ": a comment opens here and never closes (no */)";
    std::string what = error.what();
    // Cuts off the library's prefix. The longer mark comes first because a parse error contains
    // both; other exceptions have only the bracketed tag, which ends in "] ".
    for (const char* prefix : {"parse error at ", "] "}) {
        const auto at = what.find(prefix);
        if (at != std::string::npos) {
            what = what.substr(at + std::strlen(prefix));
            break;
        }
    }
    constexpr std::size_t kWhatMax = 160;
    if (what.size() > kWhatMax) what = what.substr(0, kWhatMax - 3) + "...";
    return "not JSON: " + what;
}

Json Parse(std::string_view text) {
    try {
        // The last two arguments make the parser throw on errors and skip comments. A FileFault
        // from ParseWatch is no Json::exception, so it passes this catch and reaches Read as it
        // is.
        return Json::parse(text.begin(), text.end(), ParseWatch(), true, true);
    } catch (const Json::exception& error) {
        // Syntax errors, and numbers beyond what a double holds.
        throw FileFault{NotJson(text, error)};
    }
}

}  // namespace

// Adds the members in the order they appear in the file, which the ordered JSON type keeps. The
// result is empty when some part has no JSON form, so callers must test for that before storing
// it.
std::string MachineConfigFile::Write(const MachineSpec& machineSpec, const SlotConfig& conf) {
    Json root = Json::object();
    root["machineClass"] = machineSpec.machineClass;
    root["gameID"] = conf.gameID;
    root["creditsPerBetUnit"] = conf.basePrice;
    root["highestBet"] = conf.betMax;
    root["eachLineHasItsOwnBet"] = conf.usePerLineBet;
    root["shuffleMode"] = conf.shuffleMode == SlotShuffle::NOT_REPEAT ? "NOT_REPEAT" : "COMMON";
    Json lines = Json::array();
    for (const SlotConfig::Line& line : conf.lines)
        lines.push_back(Json(std::vector<int>(line.begin(), line.end())));
    root["payLines"] = lines;
    // The file has only a yes or no for vertical lines, and Build always places them right after
    // the pay lines. Any other start would come back changed.
    if (conf.verticalLinesStart >= 0 &&
        static_cast<std::size_t>(conf.verticalLinesStart) != conf.lines.size())
        return "";
    root["verticalLines"] = conf.verticalLinesStart >= 0;

    const bool vertical = conf.verticalLinesStart >= 0;
    Json icons = Json::array();
    const auto& table = conf.GetPrizeTable();
    // Row i and weight i describe the same icon; lists of different length cannot be paired.
    if (table.size() != conf.iconFrequence.size()) return "";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SlotConfig::PrizeRow& row = table[i];
        Json icon = Json::object();
        icon["icon"] = i;
        icon["weight"] = conf.iconFrequence[i];
        auto run = PrizeList(row, 0, 5);
        auto any = PrizeList(row, SlotConfig::PRIZE_TABLE_ANY, 4);
        auto center = PrizeJson(row[SlotConfig::CENTER_THREE]);
        auto verticalPrizes = PrizeList(row, SlotConfig::PRIZE_TABLE_VERT, 3);
        if (!run || !any || !center || !verticalPrizes) return "";
        icon["runPrizes"] = *run;
        icon["anywherePrizes"] = *any;
        icon["centerThreePrize"] = *center;
        // Left out without vertical lines, where the reader fills in zeros.
        if (vertical) icon["verticalPrizes"] = *verticalPrizes;
        icons.push_back(icon);
    }
    root["icons"] = icons;

    Json jackpots = Json::object();
    jackpots["count"] = conf.jackpotCount;
    jackpots["lowestBet"] = conf.jackpotBet;
    jackpots["lowestLines"] = conf.jackpotLines;
    Json pots = Json::array();
    // The three lists may differ in length, so the longest decides and the gaps become 0: two
    // minimums and one cap give a second pot with cap 0.
    const std::size_t potCount =
        std::max({conf.jackpotMin.size(), conf.jackpotMax.size(), conf.jackpotSpeedUp.size()});
    for (std::size_t j = 0; j < potCount; ++j) {
        Json pot = Json::object();
        pot["startInHundredths"] = j < conf.jackpotMin.size() ? conf.jackpotMin[j] : 0;
        pot["capInHundredths"] = j < conf.jackpotMax.size() ? conf.jackpotMax[j] : 0;
        pot["growthInHundredthsPerCredit"] =
            j < conf.jackpotSpeedUp.size() ? ShortFloat(conf.jackpotSpeedUp[j]) : 0.0;
        pots.push_back(pot);
    }
    jackpots["pots"] = pots;
    root["jackpots"] = jackpots;

    Json control = Json::object();
    control["easyAtOrBelowCredit"] = conf.creditForEasy;
    control["heavyAtOrAboveCredit"] = conf.creditForHeavy;
    auto normal = RemoveTableJson(conf.prizeRemove);
    auto easy = RemoveTableJson(conf.prizeRemoveEasy);
    auto heavy = RemoveTableJson(conf.prizeRemoveHeavy);
    if (!normal || !easy || !heavy) return "";
    control["normal"] = *normal;
    control["easy"] = *easy;
    control["heavy"] = *heavy;
    root["payoutControl"] = control;

    Json bonus = Json::object();
    bonus["difficultyPercent"] = conf.bonusDificulty;
    // An empty list is left out because the reader accepts only exactly five entries.
    if (!conf.bonus3Prize.empty()) bonus["bonus3Prizes"] = conf.bonus3Prize;
    bonus["bonus5Prize"] = conf.bonus5Prize;
    root["bonusGames"] = bonus;

    // A lowest bet of 0 means no lottery; written out, it would be refused on reading.
    if (conf.senaBet != 0) {
        Json lottery = Json::object();
        lottery["lowestBet"] = conf.senaBet;
        lottery["prizeInHundredths"] = conf.senaMin;
        lottery["maxInHundredths"] = conf.senaMax;
        lottery["voidPercent"] = conf.senaDifficult;
        lottery["voidPercentChangePerBet"] = conf.senaDifficultBet;
        root["lottery"] = lottery;
    }
    std::string text;
    Layout(root, 0, text);
    return text + "\n";
}

// Checks in stages, from the text alone to a loaded machine, and returns at the first failure.
// Each failure sets `error` and resets machineSpec to nullptr. After a failure in a later stage
// `config` is already filled, so callers must not take a filled one as success.
MachineConfigFile::Loaded MachineConfigFile::Read(std::string_view text) {
    Loaded loaded;
    try {
        const Json root = Parse(text);
        loaded.config = Build(root, loaded.machineSpec);
        RefuseEndlessPlay(loaded.config);
    } catch (const FileFault& fault) {
        loaded.error = Log::Escape(fault.line);
        // Build may have set the entry before it met the fault.
        loaded.machineSpec = nullptr;
        return loaded;
    }
    // The engine's own checks, as the machine will run them when it loads.
    SlotConfig probe = loaded.config;
    LogCapture capture;
    if (probe.Init() != 0) {
        const auto lines = capture.Lines();
        // The last line logged during Init serves as the reason, with a plain "invalid" if nothing
        // was logged.
        loaded.error =
            "the engine refuses the machine: " + (lines.empty() ? std::string("invalid") : lines.back());
        loaded.machineSpec = nullptr;
        return loaded;
    }
    // And the class's: a machine of the named class must load these numbers.
    MemorySettingsStore store;
    // The trial wallet sits on a store in memory, so loading the machine cannot touch the player's
    // saved credit or jackpots. Store, wallet and generator are declared before the machine that
    // uses them and so outlive it.
    SlotCredit wallet(store);
    wallet.Init();
    Random random(1);
    // CreateWith gets a copy and adds the class's own rules to that, so the returned configuration
    // holds only what the file said.
    const auto machine = loaded.machineSpec->CreateWith(wallet, random, loaded.config);
    if (!machine) {
        loaded.error = "the engine refuses the machine: " + std::string(loaded.machineSpec->machineClass) +
                       " does not load it";
        loaded.machineSpec = nullptr;
        return loaded;
    }
    // A table that turns every hand down would redraw for ever once the credit selects it.
    constexpr std::array<const char*, 3> kTables = {"normal", "easy", "heavy"};
    for (std::size_t which = 0; which < kTables.size(); ++which) {
        if (!machine->RejectsEveryHand(which)) continue;
        loaded.error = std::string("payoutControl.") + kTables[which] +
                       ": rejects every hand at 100 % (no prize, each prize, bonus and jackpot), allowed a "
                       "table that lets some hand through";
        loaded.machineSpec = nullptr;
        return loaded;
    }
    return loaded;
}
