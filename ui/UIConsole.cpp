/*
 * Reads one typed line, splits it into words and runs the matching command on the player's data,
 * the window manager or the message display. DoCommand trims the line and hands the words to Run,
 * whose result decides whether the field is cleared or kept for correction. DoShow and DoCanel
 * slide the panel and switch the input state, and swithUI tells Update whether the cursor must
 * stay unlocked.
 */
#include "ui/UIConsole.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "character/BuffManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/GameUtil.h"
#include "game/GameManager.h"
#include "player/InputContentManager.h"
#include "player/PlayerData.h"
#include "player/PlayerManager.h"
#include "ui/UIAIPanel.h"
#include "ui/UIManager.h"

namespace {

std::string Trim(const std::string& s) {
    // The unsigned char parameter matters: isspace is undefined for negative values, which bytes
    // of non-ASCII text can be where char is signed.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(s.begin(), s.end(), blank);
    auto end = std::find_if_not(s.rbegin(), s.rend(), blank).base();
    // For an all-blank string begin is at the end and end at the start, so the test yields an
    // empty string.
    return begin < end ? std::string(begin, end) : std::string();
}

std::string Lower(std::string s) {
    // Only A to Z change, so the bytes of a multi-byte UTF-8 command name pass through intact.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Every single blank splits, so two blanks in a row give an empty word.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == ' ') {
            words.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return words;
}

// A decimal 32-bit integer with an optional sign, nothing else.
bool Number(const std::string& word, int& out) {
    const char* first = word.data();
    const char* last = first + word.size();
    // from_chars does not accept a leading plus, so it is stepped over here; a lone "+" then fails
    // the next test.
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    auto [end, error] = std::from_chars(first, last, out);
    // Both tests are needed: "12x" parses as 12 but stops before the end, and 99999999999 reports
    // an overflow.
    return error == std::errc() && end == last;
}

}  // namespace

void UIConsole::Update() {
    // Checked each frame, because other code may lock the cursor again while the console is open.
    if (swithUI && engine::Cursor::lockState() == engine::CursorLockMode::Locked)
        engine::Cursor::set_lockState(engine::CursorLockMode::None);
}

void UIConsole::DoShow() {
    swithUI = true;
    if (Btn_Show) Btn_Show->gameObject()->SetActive(false);
    if (Panel) engine::Tween::LocalMoveX(Panel->transform(), kOpenX, kSlideSeconds)->SetOwner(Panel.get());
    if (engine::InputField* field = InputField.get()) {
        engine::PointerEventData focus;
        field->OnPointerClick(focus);
    }
    InputContentManager::Instance().EnterInputContentState();
}

void UIConsole::DoCanel() {
    swithUI = false;
    if (Panel) {
        // The slide outlives this call, so the callback holds its own reference to the button and
        // tests it before use.
        engine::Ref<engine::Button> show = Btn_Show;
        engine::Tween::LocalMoveX(Panel->transform(), kClosedX, kSlideSeconds)
            ->SetOwner(Panel.get())
            ->OnComplete([show] {
                if (show) show->gameObject()->SetActive(true);
            });
    }
    if (InputField) InputField->SetText("");
    InputContentManager::Instance().EnterNormalState();
}

void UIConsole::DoCommand() {
    if (!InputField) return;
    command = Trim(InputField->text);
    // Past this point the line starts with a non-blank, so words[0] exists and is not empty.
    if (command.empty()) return;
    if (Run(Split(command))) InputField->SetText("");
}

bool UIConsole::Run(const std::vector<std::string>& words) {
    const std::string name = Lower(words[0]);
    // Checks the index before parsing, so a missing word and a malformed one both give false.
    auto number = [&](size_t i, int& out) { return i < words.size() && Number(words[i], out); };
    if (name == "addbuff") {
        int id = 0;
        if (words.size() < 3 || !number(2, id)) return false;
        AddBuff(Lower(words[1]), id);
    } else if (name == "ai") {
        UIManager::Instance().Show<UIAIPanel>().Forget();
    } else if (name == "additem") {
        int id = 0, num = 0, level = 0;
        if (!number(1, id) || !number(2, num)) return false;
        // The level is optional: "additem 5 2" adds item 5 twice at level 0, while "additem 5 2 x"
        // is refused.
        if (words.size() > 3 && !number(3, level)) return false;
        AddItem(id, num, level);
    } else if (name == "重生") {
        GameManager::ReLivePlayer();
    } else if (name == "addmsg") {
        // Everything after the command name is passed on, word by word; with no words the list is
        // empty.
        GameUtil::AddMsg(std::vector<std::string>(words.begin() + 1, words.end()));
    } else if (name == "rememberspell") {
        int id = 0;
        if (!number(1, id)) return false;
        RememberSpell(id).Forget();
    } else if (name == "camerashake") {
        CameraShake();
    }
    // An unknown name also ends here, so its line is cleared like one that ran.
    return true;
}

void UIConsole::AddItem(int id, int num, int level) {
    PlayerData::Instance().AddItemToInventoryWithMsg(InventoryItem(id, num, level));
}

void UIConsole::AddBuff(const std::string& obj, int id) {
    bool added = false;
    if (obj == "player") {
        PlayerManager* player = PlayerData::Instance()._PlayerManager.get();
        // Only "player" is looked up as a target; any other name leaves added false and is logged.
        BuffManager* buffs = player ? player->_BuffManager.get() : nullptr;
        if (buffs) added = buffs->AddBuff(id, player->gameObject(), player->gameObject());
    }
    if (!added) {
        engine::Log::Error("UIConsole: {0} took no buff {1}", obj, id);
        return;
    }
    GameUtil::AddMsg(fmt::format("对象：{0},添加了Buff:{1}", obj, id));
}

engine::Task<> UIConsole::RememberSpell(int id) {
    // The shared pointer held here keeps the inventory alive across the wait below.
    std::shared_ptr<PlayerInventory> inventory = PlayerData::Instance()._PlayerInventory;
    if (!inventory) {
        engine::Log::Error("UIConsole: the player has no inventory to learn spell {0}", id);
        co_return;
    }
    co_await inventory->RememberSpell(id);
    // Success is judged by the spell list, so the spell is made current and announced only when
    // the id is really in it.
    if (std::find(inventory->AllSpellList.begin(), inventory->AllSpellList.end(), id) ==
        inventory->AllSpellList.end()) {
        engine::Log::Error("UIConsole: spell {0} was not learnt", id);
        co_return;
    }
    inventory->SetNextSpellToCurr();
    GameUtil::AddMsg(fmt::format("学习了法术:{0}", id));
}

void UIConsole::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("InputField", InputField);
    v("Panel", Panel);
    v("Btn_Show", Btn_Show);
    v("command", command);
    v("swithUI", swithUI);
}
