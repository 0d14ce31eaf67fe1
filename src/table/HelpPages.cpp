#include "table/HelpPages.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/SlotConfig.h"
#include "reels/ReelWindow.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "table/TableSceneKit.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {

// Every text of a help page keeps inside its box, whatever the language makes of it: long lines are
// broken at the box's width and the whole is scaled down when it is still too tall.
Text& Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
            float fontSize, Color color) {
    Text& label = TableSceneKit::Label(parent, name, at, size, text, fontSize, color);
    label.fit = TextFit::Wrap;
    return label;
}

Node& Page(Node& holder, const HelpPages::Style& style, int32_t number, int32_t pages,
           const std::string& title) {
    // The page art's gold rim is 16 units wide with corners of 164: the texts keep inside that.
    Node& page =
        TableSceneKit::Picture(holder, "page" + std::to_string(number), {0, 60}, {1600, 820}, style.pageBack);
    Label(page, "title", {0, 350}, {1400, 70}, title, 52.0f, palette::tables::caption);
    Label(page, "pageNumber", {620, -365}, {160, 40},
          std::to_string(number + 1) + " / " + std::to_string(pages), 26.0f, palette::tables::text);
    Label(page, "hint", {0, -365}, {1000, 40},
          "PRESS TABLE FOR THE NEXT PAGE|TOQUE EM TABELA PARA A PRÓXIMA PÁGINA|"
          "TOQUE TABELA PARA LA PRÓXIMA PÁGINA",
          24.0f, palette::tables::helpHint);
    return page;
}

// Where the rows of a prize page may go: under the page's note, above the disclosure line the first
// page carries at its foot (TableComforts puts it at -318, two lines of 24).
constexpr float kRowsTop = 265.0f;
constexpr float kRowsBottom = -282.0f;

// One icon's prizes of one kind: its picture and the lines of text beside it.
struct Cell {
    std::size_t icon;
    std::string text;
};

// Cells in `columns` columns across `width`, filling rows from `top` down to `bottom` (rows at most
// `maxRow` high): each cell a picture on the left and its prize lines beside it, fitted to the cell.
void IconGrid(Node& page, const std::string& name, const HelpPages::Style& style,
              const std::vector<Cell>& cells, std::size_t columns, float width, float top, float bottom,
              float maxRow) {
    if (cells.empty()) return;
    const std::size_t rows = (cells.size() + columns - 1) / columns;
    const float cellW = width / static_cast<float>(columns);
    const float rowH = std::min(maxRow, (top - bottom) / static_cast<float>(rows));
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Cell& cell = cells[k];
        const std::size_t column = k / rows;
        const std::size_t rowIndex = k % rows;
        Node& row = page.AddChild(name + std::to_string(k));
        row.localPosition = {-width / 2.0f + cellW * (static_cast<float>(column) + 0.5f),
                             top - rowH * (static_cast<float>(rowIndex) + 0.5f)};
        row.size = {cellW, rowH};
        const float pic = std::min(rowH - 14.0f, 130.0f);
        const float picX = -cellW / 2.0f + 20.0f + pic / 2.0f;
        if (cell.icon < style.icons.size())
            TableSceneKit::Picture(row, "picture", {picX, 0}, {pic, pic}, style.icons[cell.icon]);
        const float textLeft = picX + pic / 2.0f + 30.0f;
        const float textWidth = cellW / 2.0f - 20.0f - textLeft;
        const auto lines = static_cast<float>(std::count(cell.text.begin(), cell.text.end(), '\n') + 1);
        Text& text =
            Label(row, "prizes", {textLeft + textWidth / 2.0f, 0}, {textWidth, rowH - 6.0f}, cell.text,
                  std::min(34.0f, (rowH - 6.0f) / (lines * 1.25f)), palette::tables::text);
        text.alignment = TextAlign::Left;
    }
}

// The prize lines of `icon` for the run lengths of `counts` in prize table columns `first` + count - 1,
// as "5x  200" lines (longest first); empty when none pays.
std::string PrizeLines(const SlotConfig& config, const HelpPages::Style& style, std::size_t icon,
                       std::size_t first, std::size_t maxCount) {
    std::string lines;
    for (std::size_t count = maxCount; count >= 1; --count) {
        const std::string prize = HelpPages::PrizeText(config, icon, first + count - 1, style.bonusNames);
        if (prize.empty()) continue;
        if (!lines.empty()) lines += "\n";
        lines += std::to_string(count) + "x  " + prize;
    }
    return lines;
}

void PaytablePage(Node& holder, const SlotConfig& config, const HelpPages::Style& style, int32_t number,
                  int32_t pages) {
    Node& page = Page(holder, style, number, pages, "PRIZES|PRÊMIOS|PREMIOS");
    Label(page, "note", {0, 290}, {1400, 40},
          "TIMES THE BET OF THE LINE, ICONS IN A ROW FROM THE LEFT OR FROM THE RIGHT|"
          "VEZES A APOSTA DA LINHA, FIGURAS SEGUIDAS DA ESQUERDA OU DA DIREITA|"
          "VECES LA APUESTA DE LA LÍNEA, FIGURAS SEGUIDAS DESDE LA IZQUIERDA O LA DERECHA",
          26.0f, palette::tables::text);
    // Two columns of icons, each row: picture, then the 5, 4 and 3 (and less) of a kind.
    std::vector<Cell> cells;
    for (std::size_t icon = 0; icon < config.GetPrizeTable().size(); ++icon)
        cells.push_back({icon, PrizeLines(config, style, icon, 0, 5)});
    IconGrid(page, "icon", style, cells, 2, 1480.0f, kRowsTop, kRowsBottom, 160.0f);
}

// The prizes that are not runs from either end, each kind under its heading: icons anywhere on a played
// line, three alike on the middle reels of a line, a full column (the vertical lines), and what the
// machine's own rules pay.
struct ExtraSection {
    std::string title;  // "EN|PT|ES"
    std::vector<Cell> cells;
};

std::vector<ExtraSection> ExtraSections(const SlotConfig& config, const HelpPages::Style& style) {
    std::vector<ExtraSection> sections(3);
    sections[0].title =
        "ANYWHERE ON A PLAYED LINE, IN ANY ORDER|EM QUALQUER LUGAR DE UMA LINHA JOGADA, EM QUALQUER ORDEM|"
        "EN CUALQUIER LUGAR DE UNA LÍNEA JUGADA, EN CUALQUIER ORDEN";
    sections[1].title =
        "THREE ALIKE ON THE THREE MIDDLE REELS OF A LINE|TRÊS IGUAIS NOS TRÊS ROLOS DO MEIO DE "
        "UMA LINHA|TRES IGUALES EN LOS TRES RODILLOS DEL MEDIO DE UNA LÍNEA";
    sections[2].title =
        "A WHOLE COLUMN OF ONE ICON (LINES " + std::to_string(config.verticalLinesStart + 1) + "-" +
        std::to_string(config.verticalLinesStart + 5) + ")|UMA COLUNA INTEIRA DE UMA FIGURA (LINHAS " +
        std::to_string(config.verticalLinesStart + 1) + "-" + std::to_string(config.verticalLinesStart + 5) +
        ")|UNA COLUMNA ENTERA DE UNA FIGURA (LÍNEAS " + std::to_string(config.verticalLinesStart + 1) + "-" +
        std::to_string(config.verticalLinesStart + 5) + ")";
    for (std::size_t icon = 0; icon < config.GetPrizeTable().size(); ++icon) {
        if (config.GetHasAny()) {
            const std::string any = PrizeLines(config, style, icon, SlotConfig::PRIZE_TABLE_ANY, 4);
            if (!any.empty()) sections[0].cells.push_back({icon, any});
        }
        if (config.GetCenterThree()) {
            const std::string centre =
                HelpPages::PrizeText(config, icon, SlotConfig::CENTER_THREE, style.bonusNames);
            if (!centre.empty()) sections[1].cells.push_back({icon, "3x  " + centre});
        }
        if (config.verticalLinesStart >= 0) {
            const std::string column =
                HelpPages::PrizeText(config, icon, SlotConfig::PRIZE_TABLE_DIM2 - 1, style.bonusNames);
            if (!column.empty()) sections[2].cells.push_back({icon, column});
        }
    }
    std::erase_if(sections, [](const ExtraSection& section) { return section.cells.empty(); });
    return sections;
}

// One page of extra prize kinds: each section a heading and its grid, the sections sharing the page by
// their number of rows; the machine's own rules below them.
void ExtraPage(Node& holder, const HelpPages::Style& style, const std::vector<ExtraSection>& sections,
               const std::vector<std::string>& rules, int32_t number, int32_t pages) {
    Node& page = Page(holder, style, number, pages, "MORE PRIZES|MAIS PRÊMIOS|MÁS PREMIOS");
    Label(page, "note", {0, 290}, {1400, 40},
          "TIMES THE BET OF THE LINE|VEZES A APOSTA DA LINHA|VECES LA APUESTA DE LA LÍNEA", 26.0f,
          palette::tables::text);
    // Three cells across leave room for a bonus game's name beside each picture.
    constexpr std::size_t kColumns = 3;
    constexpr float kCellWidth = 1480.0f / kColumns;
    constexpr float kHeading = 44.0f;
    constexpr float kRuleHeight = 84.0f;  // two lines of 26 and room to spare
    const float rulesHeight = rules.empty() ? 0.0f : 20.0f + kRuleHeight * static_cast<float>(rules.size());
    float rowsWanted = 0.0f;
    for (const ExtraSection& section : sections)
        rowsWanted += static_cast<float>((section.cells.size() + kColumns - 1) / kColumns);
    const float bottom = -300.0f + rulesHeight;
    const float rowH =
        std::min(130.0f, (kRowsTop - bottom - kHeading * static_cast<float>(sections.size())) / rowsWanted);
    float y = kRowsTop;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const ExtraSection& section = sections[k];
        Label(page, "kind" + std::to_string(k), {0, y - kHeading / 2.0f}, {1400, kHeading - 6.0f},
              section.title, 28.0f, palette::tables::caption);
        y -= kHeading;
        const auto rows = static_cast<float>((section.cells.size() + kColumns - 1) / kColumns);
        const std::size_t across = std::min(kColumns, section.cells.size());
        IconGrid(page, "kind" + std::to_string(k) + "icon", style, section.cells, across,
                 kCellWidth * static_cast<float>(across), y, y - rows * rowH, rowH);
        y -= rows * rowH;
    }
    for (std::size_t k = 0; k < rules.size(); ++k)
        Label(page, "rule" + std::to_string(k),
              {0, -300.0f + rulesHeight - 40.0f - 36.0f * static_cast<float>(k)}, {1400, 34}, rules[k], 26.0f,
              palette::tables::text);
}

void LinesPage(Node& holder, const SlotConfig& config, const HelpPages::Style& style, int32_t number,
               int32_t pages) {
    Node& page = Page(holder, style, number, pages, "PAY LINES|LINHAS DE PRÊMIO|LÍNEAS DE PREMIO");
    const std::size_t count = config.lines.size();
    // The rule text takes the bottom of the page (four lines where every line's bet is charged, one or
    // two otherwise); the diagrams share the band between it and the title, in as many columns as give
    // them the largest cells.
    const float ruleHeight = config.usePerLineBet ? 200.0f : 90.0f;
    const float ruleY = -290.0f + ruleHeight / 2.0f;
    const float bandTop = 285.0f;
    const float bandBottom = ruleY + ruleHeight / 2.0f + 10.0f;
    constexpr float kGapX = 30.0f;
    constexpr float kGapY = 10.0f;
    constexpr float kBandWidth = 1440.0f;
    std::size_t perRow = std::max<std::size_t>(std::min<std::size_t>(count, 5), 1);
    float cell = 52.0f;
    if (count > 5) {
        cell = 0.0f;
        for (std::size_t across = 5; across <= 10; ++across) {
            const std::size_t down = (count + across - 1) / across;
            const float wide = (kBandWidth / static_cast<float>(across) - kGapX - 20.0f) / 5.0f;
            const float high = ((bandTop - bandBottom) / static_cast<float>(down) - kGapY - 50.0f) / 3.0f;
            const float fits = std::min({wide, high, 40.0f});
            if (fits > cell) {
                cell = fits;
                perRow = across;
            }
        }
    }
    const std::size_t rows = (count + perRow - 1) / perRow;
    const float boxW = cell * 5.0f + 20.0f;
    const float boxH = cell * 3.0f + 50.0f;
    const float stackH = static_cast<float>(rows) * boxH + static_cast<float>(rows - 1) * kGapY;
    const float firstY = (bandTop + bandBottom) / 2.0f + stackH / 2.0f - boxH / 2.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t inRow = std::min(perRow, count - (i / perRow) * perRow);
        const float x =
            (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2.0f) * (boxW + kGapX);
        const float y = firstY - static_cast<float>(i / perRow) * (boxH + kGapY);
        Node& box = TableSceneKit::Picture(page, "line" + std::to_string(i), {x, y}, {boxW, boxH}, Sprite{},
                                           palette::tables::lineGrid, true);
        const Color color = ReelWindow::LineColor(static_cast<int32_t>(i));
        for (int32_t r = 0; r < 5; ++r) {
            for (int32_t w = 0; w < 3; ++w) {
                const bool on = config.lines[i][static_cast<std::size_t>(r)] == w;
                TableSceneKit::Picture(
                    box, "c",
                    {(static_cast<float>(r) - 2.0f) * cell, (1.0f - static_cast<float>(w)) * cell - 12.0f},
                    {cell - 4.0f, cell - 4.0f}, Sprite{}, on ? color : palette::tables::lineCellOff, true);
            }
        }
        Label(box, "number", {0, boxH / 2.0f - 18.0f}, {boxW, 30}, std::to_string(i + 1), 26.0f, color);
    }
    Label(page, "bet", {0, ruleY}, {1400, ruleHeight}, HelpPages::LinesRule(config), 30.0f,
          palette::tables::text);
    if (config.verticalLinesStart >= 0) {
        Label(page, "columns", {0, -320}, {1400, 40},
              "THE FIVE REEL COLUMNS PAY TOO|AS CINCO COLUNAS TAMBÉM PAGAM|"
              "LAS CINCO COLUMNAS TAMBIÉN PAGAN",
              28.0f, palette::tables::caption);
    }
}

// The icon and run length whose prize carries jackpot marker `id` (the longest run first); count 0
// when no prize does.
std::pair<std::size_t, std::size_t> JackpotRun(const SlotConfig& config, int32_t id) {
    const auto& table = config.GetPrizeTable();
    for (std::size_t count = 5; count >= 1; --count)
        for (std::size_t icon = 0; icon < table.size(); ++icon)
            if ((table[icon][count - 1] >> 24) == static_cast<uint32_t>(id)) return {icon, count};
    return {0, 0};
}

void JackpotPage(Node& holder, const SlotConfig& config, const HelpPages::Style& style, int32_t number,
                 int32_t pages) {
    Node& page = Page(holder, style, number, pages, "JACKPOT|ACUMULADO|ACUMULADO");
    // Per jackpot the run of icons whose prize carries its marker, as pictures: one big row for a
    // single jackpot, a row each (with its number) when the machine has more.
    const int32_t jackpots = std::clamp<int32_t>(config.jackpotCount, 1, 3);
    const bool several = jackpots > 1;
    const float pic = several ? 110.0f : 160.0f;
    for (int32_t j = 0; j < jackpots; ++j) {
        const auto [icon, count] = JackpotRun(config, 101 + j);
        if (count == 0) continue;
        const float y = several ? 230.0f - 130.0f * static_cast<float>(j) : 140.0f;
        const float left = several ? -520.0f : -180.0f * static_cast<float>(count - 1) / 2.0f;
        const std::string name = "jackpot" + std::to_string(j + 1);
        for (std::size_t k = 0; k < count && icon < style.icons.size(); ++k)
            TableSceneKit::Picture(page, name + "icon" + std::to_string(k),
                                   {left + (pic + 20.0f) * static_cast<float>(k), y}, {pic, pic},
                                   style.icons[icon]);
        if (several) {
            const std::string n = std::to_string(j + 1);
            Label(page, name, {480, y}, {420, 60}, "JACKPOT " + n + "|ACUMULADO " + n + "|ACUMULADO " + n,
                  40.0f, palette::tables::caption);
        }
    }
    Label(page, "rule", {0, several ? -240.0f : -110.0f}, {1400, several ? 200.0f : 300.0f},
          style.jackpotRule, several ? 28.0f : 32.0f, palette::tables::text);
}
void RulePage(Node& holder, const HelpPages::Style& style, const HelpPages::Style::Page& rule, int32_t number,
              int32_t pages) {
    Node& page = Page(holder, style, number, pages, rule.title);
    Label(page, "rule", {0, -20}, {1400, 560}, rule.text, 32.0f, palette::tables::text);
}

}  // namespace

std::string HelpPages::LinesRule(const SlotConfig& config) {
    if (!config.usePerLineBet) {
        return "ONLY THE LINES BET ON PAY: LINES CHOOSES HOW MANY, BET RAISES THEIR BET|"
               "SÓ PAGAM AS LINHAS APOSTADAS: LINHAS ESCOLHE QUANTAS, APOSTA AUMENTA A APOSTA|"
               "SOLO PAGAN LAS LÍNEAS APOSTADAS: LINEAS ELIGE CUÁNTAS, APUESTA SUBE LA APUESTA";
    }
    // Each line has its own bet and a hand costs all of them, whatever LINES shows: LINES only narrows
    // which lines can win. Said in plain words, since the button's name suggests otherwise.
    const std::string all = std::to_string(config.GetLineMax());
    return "EVERY HAND COSTS THE BET OF ALL " + all +
           " LINES (THE TOTAL BET), HOWEVER MANY LINES PLAY.\n"
           "LINES ONLY CHOOSES WHICH LINES CAN WIN: 1 = LINE 1 ONLY, " +
           all +
           " = ALL LINES. THE LINES THAT CANNOT WIN ARE CROSSED OUT. BET RAISES EVERY LINE'S BET.|"
           "CADA JOGADA CUSTA A APOSTA DAS " +
           all +
           " LINHAS (A APOSTA TOTAL), SEJA QUAL FOR O NÚMERO DE LINHAS EM JOGO.\n"
           "LINHAS SÓ ESCOLHE QUAIS LINHAS PODEM GANHAR: 1 = SÓ A LINHA 1, " +
           all +
           " = TODAS. AS LINHAS QUE NÃO PODEM GANHAR FICAM RISCADAS. APOSTA AUMENTA A APOSTA DE TODAS.|"
           "CADA JUGADA CUESTA LA APUESTA DE LAS " +
           all +
           " LÍNEAS (LA APUESTA TOTAL), SEA CUAL SEA EL NÚMERO DE LÍNEAS EN JUEGO.\n"
           "LINEAS SOLO ELIGE QUÉ LÍNEAS PUEDEN GANAR: 1 = SOLO LA LÍNEA 1, " +
           all +
           " = TODAS. LAS LÍNEAS QUE NO PUEDEN GANAR QUEDAN TACHADAS. APUESTA SUBE LA APUESTA DE TODAS.";
}

std::string HelpPages::PrizeText(const SlotConfig& config, std::size_t icon, std::size_t column,
                                 const std::map<uint32_t, std::string>& bonusNames) {
    const auto& table = config.GetPrizeTable();
    if (icon >= table.size() || column >= static_cast<std::size_t>(SlotConfig::PRIZE_TABLE_DIM2)) return {};
    const uint32_t item = table[icon][column];
    const uint32_t value = item & 0xFFFFu;
    const uint32_t id = item >> 24;
    const uint32_t times = (item >> 16) & 0xFFu;
    std::string text = value != 0 ? std::to_string(value) : std::string();
    if (id >= 101 && id <= 110) {
        text += TextLang::TranslateText(text.empty() ? "JACKPOT|ACUMULADO|ACUMULADO"
                                                     : " + JACKPOT| + ACUMULADO| + ACUMULADO");
    } else if (id != 0) {
        const auto named = bonusNames.find(id);
        std::string bonus =
            TextLang::TranslateText(named != bonusNames.end() ? named->second : "BONUS|BÔNUS|BONO");
        if (times > 1) bonus += " x" + std::to_string(times);
        text += (text.empty() ? "" : " + ") + bonus;
    }
    return text;
}

std::map<uint32_t, std::string> HelpPages::BonusNames(const std::string& gameId) {
    const std::string chests = "CHEST BONUS|BÔNUS DOS BAÚS|BONO DE LOS COFRES";
    const std::string roulette = "ROULETTE BONUS|BÔNUS DA ROLETA|BONO DE RULETA";
    const std::string dice = "DICE BONUS|BÔNUS DOS DADOS|BONO DE DADOS";
    if (gameId == "G02")
        return {{1, chests},
                {2, "FROG BONUS|BÔNUS DOS SAPOS|BONO DE LAS RANAS"},
                {4, roulette},
                {5, dice},
                {7, "TIGER BONUS|BÔNUS DO TIGRE|BONO DEL TIGRE"}};
    if (gameId == "G03")
        return {{1, chests},
                {2, "CAULDRON BONUS|BÔNUS DO CALDEIRÃO|BONO DE LA CALDERA"},
                {4, roulette},
                {5, dice}};
    if (gameId == "G04")
        return {{3, "HORSE BOX BONUS|BÔNUS DAS BAIAS|BONO DE LOS CAJONES"},
                {8, "HORSE RACE BONUS|BÔNUS DA CORRIDA|BONO DE LA CARRERA"}};
    return {};
}

void HelpPages::Build(Node& holder, const SlotConfig& config, const Style& style) {
    const std::vector<ExtraSection> extras = ExtraSections(config, style);
    const bool extraPage = !extras.empty() || !style.rules.empty();
    const int32_t ruled = 2 + (extraPage ? 1 : 0) + (config.jackpotCount > 0 ? 1 : 0);
    const int32_t pages = ruled + static_cast<int32_t>(style.morePages.size());
    int32_t number = 0;
    PaytablePage(holder, config, style, number++, pages);
    if (extraPage) ExtraPage(holder, style, extras, style.rules, number++, pages);
    LinesPage(holder, config, style, number++, pages);
    if (config.jackpotCount > 0) JackpotPage(holder, config, style, number++, pages);
    for (std::size_t k = 0; k < style.morePages.size(); ++k)
        RulePage(holder, style, style.morePages[k], number++, pages);
}
