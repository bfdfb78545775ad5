/*
 * Turns a JSON advert record into a VobNaviteAdData, and writes its config and icon parts back as
 * JSON text. FromJson checks the size, parses, then reads through one Reader for the root and a
 * further one for each nested object. The Readers have separate ok flags but share one error
 * string, so a nested Reader must be checked before the root is read further. The output is
 * assigned at the very end, so a refused record leaves it untouched.
 */
#include "host/VobNaviteAdData.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace MyAd {

namespace {

using nlohmann::json;

// Reads fields of one JSON object; the first fault stops it with `error` naming the key.
class Reader {
public:
    Reader(const json& object, std::string prefix, std::string& error)
        : object_(object), prefix_(std::move(prefix)), error_(error) {}

    bool ok() const { return ok_; }

    void Text(const char* key, std::string& field) {
        const json* v = Find(key);
        if (!v) return;
        if (v->is_string())
            field = v->get<std::string>();
        else
            Fail(key, "is not a text");
    }
    // A value written with a fraction, even 1.0, is parsed as a float and refused; 3000000000 is
    // whole but does not fit an int and is refused with the same message.
    void Number(const char* key, int& field) {
        const json* v = Find(key);
        if (!v) return;
        if (v->is_number_integer() && v->get<long long>() >= std::numeric_limits<int>::min() &&
            v->get<long long>() <= std::numeric_limits<int>::max())
            field = v->get<int>();
        else if (v->is_number_unsigned() && v->get<unsigned long long>() <= std::numeric_limits<int>::max())
            field = static_cast<int>(v->get<unsigned long long>());
        else
            Fail(key, "is not a whole number");
    }
    void Flag(const char* key, bool& field) {
        const json* v = Find(key);
        if (!v) return;
        if (v->is_boolean())
            field = v->get<bool>();
        else
            Fail(key, "is not true or false");
    }
    void Texts(const char* key, std::vector<std::string>& field) {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_array()) return Fail(key, "is not a list");
        if (v->size() > VobNaviteAdData::kMaxUrls) return Fail(key, "has more than 16 entries");
        for (const json& e : *v) {
            if (!e.is_string()) return Fail(key, "holds an entry that is not a text");
            field.push_back(e.get<std::string>());
        }
    }
    const json* Object(const char* key) {
        const json* v = Find(key);
        if (v && !v->is_object()) {
            Fail(key, "is not an object");
            return nullptr;
        }
        return v;
    }
    const json* List(const char* key) {
        const json* v = Find(key);
        if (v && !v->is_array()) {
            Fail(key, "is not a list");
            return nullptr;
        }
        return v;
    }
    // Keeps the first fault only. With the prefix "adList[1]." and the key "title" the message
    // starts with "adList[1].title" in quotes.
    void Fail(const char* key, const std::string& why) {
        if (!ok_) return;
        ok_ = false;
        error_ = "\"" + prefix_ + key + "\" " + why;
    }

private:
    const json* Find(const char* key) {
        // After a fault every lookup comes back null, so the reads that follow change nothing and
        // a caller can test ok() once at the end.
        if (!ok_) return nullptr;
        auto it = object_.find(key);
        // An explicit null counts as a missing key and keeps the default. The pointer leads into
        // the parsed document, which has to stay alive while it is used.
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }
    const json& object_;
    std::string prefix_;
    std::string& error_;
    bool ok_ = true;
};

}  // namespace

bool VobNaviteAdData::FromJson(const std::string& text, VobNaviteAdData& out, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "the record is larger than " + std::to_string(kMaxBytes / 1024) + " KiB";
        return false;
    }
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // fails the next test.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        error = "the record is not a JSON object";
        return false;
    }
    VobNaviteAdData read;
    Reader r(root, "", error);
    r.Number("code", read.code);
    if (const json* list = r.List("adList")) {
        // Fail does not leave the function: the loop's r.ok() test stops a list of 17 before its
        // first advert, and the check at the end refuses the record.
        if (list->size() > kMaxAdverts) r.Fail("adList", "has more than 16 adverts");
        for (size_t i = 0; r.ok() && i < list->size(); ++i) {
            const json& e = (*list)[i];
            if (!e.is_object()) {
                r.Fail("adList", "holds an entry that is not an object");
                break;
            }
            VobNaviteAdItem item;
            Reader a(e, "adList[" + std::to_string(i) + "].", error);
            a.Text("adId", item.adId);
            a.Text("title", item.title);
            a.Text("desc", item.desc);
            a.Text("source", item.source);
            a.Text("icon", item.icon);
            a.Texts("imgUrlList", item.imgUrlList);
            a.Texts("videoUrlList", item.videoUrlList);
            a.Texts("videoRatio", item.videoRatio);
            a.Text("logoUrl", item.logoUrl);
            a.Text("clickBtnTxt", item.clickBtnTxt);
            a.Number("creativeType", item.creativeType);
            a.Number("interactionType", item.interactionType);
            // r knows nothing of a fault found by a, so it has to be caught here; error already
            // names the key.
            if (!a.ok()) return false;
            read.adList.push_back(std::move(item));
        }
    }
    if (const json* config = r.Object("config")) {
        Reader c(*config, "config.", error);
        c.Flag("closeBgBtn", read.config.closeBgBtn);
        c.Flag("isTest", read.config.isTest);
        c.Flag("isTextBtn", read.config.isTextBtn);
        c.Number("closeBtnWidth", read.config.closeBtnWidth);
        c.Number("closeBtnHeight", read.config.closeBtnHeight);
        c.Number("closePosX", read.config.closePosX);
        c.Number("closePosY", read.config.closePosY);
        if (!c.ok()) return false;
    }
    if (const json* icon = r.Object("icon")) {
        Reader c(*icon, "icon.", error);
        c.Number("type", read.icon.type);
        c.Text("horizontal", read.icon.horizontal);
        c.Text("vertical", read.icon.vertical);
        c.Number("horizontal_num", read.icon.horizontal_num);
        c.Number("vertical_num", read.icon.vertical_num);
        if (!c.ok()) return false;
    }
    // Catches the faults recorded on the root itself, such as a bad code or a config that is not
    // an object.
    if (!r.ok()) return false;
    out = std::move(read);
    return true;
}

std::string VobNaviteAdData::ConfigText(const VobADConfig& c) {
    // Pairs that all start with a string make a JSON object; its keys come out sorted by name, not
    // in this order.
    return json{{"closeBgBtn", c.closeBgBtn},
                {"isTest", c.isTest},
                {"isTextBtn", c.isTextBtn},
                {"closeBtnWidth", c.closeBtnWidth},
                {"closeBtnHeight", c.closeBtnHeight},
                {"closePosX", c.closePosX},
                {"closePosY", c.closePosY}}
        .dump();
}

std::string VobNaviteAdData::IconText(const VobIconAd& i) {
    // The two texts may hold invalid UTF-8, on which a plain dump() throws; replace writes U+FFFD
    // instead. The -1 keeps the output on one line.
    return json{{"type", i.type},
                {"horizontal", i.horizontal},
                {"vertical", i.vertical},
                {"horizontal_num", i.horizontal_num},
                {"vertical_num", i.vertical_num}}
        .dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace MyAd
