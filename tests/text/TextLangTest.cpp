/*
 * Checks how a bar-separated label is cut into its English, Portuguese or Spanish part and how the
 * language id behind that choice is found. The first test passes ids straight to the cutter. The
 * next two drive the locale variables and the override, and the last runs the component inside a
 * scene. Environment and override are process-wide state, so those three tests hold a LocaleEnv
 * for as long as they depend on them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "text/Language.h"
#include "text/TextLang.h"

namespace {

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnv {
  public:
    // A null argument unsets that variable, so a test does not inherit the machine's own setting.
    // The override is reset to -1 as well, since otherwise one left set would hide the variables.
    LocaleEnv(const char* lcAll, const char* lcMessages, const char* lang) {
        Set("LC_ALL", lcAll);
        Set("LC_MESSAGES", lcMessages);
        Set("LANG", lang);
        Language::SetOverride(-1);
    }
    ~LocaleEnv() {
        for (auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        Language::SetOverride(-1);
    }

  private:
    // The old value is copied into a string before the change, because the pointer from getenv may
    // stop being valid once setenv or unsetenv runs.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // nullopt means the variable was not set at all, which the destructor must restore with
    // unsetenv, not with an empty value.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(TextLangTest, CuttingRule) {
    struct Case {
        const char* text;
        int32_t id;
        const char* expect;
    };
    const Case cases[] = {
        {"Wait|Aguarde|Espere", 0, "Wait"},
        {"Wait|Aguarde|Espere", 1, "Aguarde"},
        {"Wait|Aguarde|Espere", 2, "Espere"},
        {"Take|Resgatar", 2, "Take"},  // missing part: the first
        {"Take|Resgatar", 1, "Resgatar"},
        {"PLAIN", 0, "PLAIN"},
        {"PLAIN", 2, "PLAIN"},
        {"", 1, ""},
        {"Yes||Sí", 1, ""},     // an empty part stays empty
        {"|Pago", 2, "|Pago"},  // begins with a bar: the whole text
        {"|Pago", 0, ""},
        {"|Pago", 1, "Pago"},
        {"one|two|three|four", 2, "three"},
        {"one|two|three", -1, "one"},
        {"plain", -1, "plain"},
        {"VIDEO STARTS IN |VÍDEO COMEÇA EM |VIDEO COMIENZA EN ", 1, "VÍDEO COMEÇA EM "},
        {"BET\nMAX|APOSTA\nMÁXIMA|APUESTA\nMAXIMA", 2, "APUESTA\nMAXIMA"},
        {"A|B|", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLang::TranslateText(c.text, c.id), c.expect) << c.text << " / " << c.id;
}

TEST(TextLangTest, SystemLanguageComesFromTheLocaleVariablesInOrder) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int32_t id;
    };
    // The rows put the variables in conflict: LC_ALL es_MX beats LANG pt_PT and gives 2, and
    // LC_MESSAGES pt_BR beats LANG es_AR and gives 1. Unknown languages give 0.
    const Case cases[] = {
        {nullptr, nullptr, "pt_BR.UTF-8", 1}, {nullptr, nullptr, "es_ES.UTF-8", 2},
        {nullptr, nullptr, "fr_FR.UTF-8", 0}, {nullptr, nullptr, nullptr, 0},
        {"es_MX", nullptr, "pt_PT", 2},       {"", "pt_BR", "es_AR", 1},
        {nullptr, nullptr, "C", 0},           {nullptr, nullptr, "pt", 1},
    };
    for (const Case& c : cases) {
        LocaleEnv env(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(Language::GetLanguageId(), c.id) << (c.lang ? c.lang : "-");
        EXPECT_EQ(Language::GetDecimalChar(), c.id == 0 ? "." : ",");
        EXPECT_EQ(TextLang::TranslateText("Wait|Aguarde|Espere"), c.id == 0   ? "Wait"
                                                                  : c.id == 1 ? "Aguarde"
                                                                              : "Espere");
    }
}

TEST(TextLangTest, TheOverrideWinsOverTheSystemAndIsAskedEachTime) {
    LocaleEnv env(nullptr, nullptr, "pt_BR.UTF-8");
    Language::SetOverride(2);
    EXPECT_EQ(Language::GetLanguageId(), 2);
    Language::SetOverride(-1);
    EXPECT_EQ(Language::GetLanguageId(), 1);
    // Changed behind LocaleEnv's back on purpose: the next call must already answer 0. The
    // destructor still restores LANG, as its old value was saved on construction.
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(Language::GetLanguageId(), 0);
}

TEST(TextLangTest, TheComponentTranslatesItsLabelOnceWhenTheScreenStarts) {
    LocaleEnv env(nullptr, nullptr, "es_ES.UTF-8");
    SceneDriver driver;
    driver.Manager().RegisterBuilder("S", [](Node& root) {
        Node& n = root.AddChild("label");
        n.AddComponent<Text>("TABLE|TABELA|TABLA");
        n.AddComponent<TextLang>();
        root.AddChild("nolabel").AddComponent<TextLang>();
    });
    driver.Load("S");
    Text& label = *driver.Root().Child(0).GetComponent<Text>();
    EXPECT_EQ(label.text, "TABLE|TABELA|TABLA");
    // Capturing has to start before Step, which is when the node without a Text logs its message.
    LogCapture log;
    driver.Step();
    EXPECT_EQ(label.text, "TABLA");
    EXPECT_TRUE(log.Contains("TextLang: node nolabel has no text label"));
    setenv("LANG", "pt_BR.UTF-8", 1);
    driver.Root().Child(0).GetComponent<TextLang>()->Refresh();
    EXPECT_EQ(label.text, "TABLA");  // the other languages are gone after the first translation

    Text loose("Take|Resgatar|Tomar");
    // This overload rewrites the Text in place and takes the id directly, so neither a node nor
    // the locale matters here.
    TextLang::TranslateText(loose, 1);
    EXPECT_EQ(loose.text, "Resgatar");
}

}  // namespace
