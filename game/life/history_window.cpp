/*
 * Charts the open creature's life: ten weekly values as lines, the humour band, event marks and
 * life stages, with another creature's lines laid over them on request. Prepare rebuilds the whole
 * content through chartOf when the window opens, when the theme changes and when the history
 * changes while it shows. values ties each check box to its chart key and sample field, and its
 * order also picks the colours. The compared life lives in overlay and overlayName, which are set
 * and cleared together.
 */
#include "game/life/history_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/readable_text.h"
#include "records/creature_record.h"
#include "records/failure.h"
#include "records/line_record.h"
#include "records/numbers.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kImageFilter = "Imagem PNG (*.png)|*.png";
constexpr const char* kPointAtAnEvent =
    "Passe o ponteiro sobre um acontecimento do gráfico para ler o que houve.";
constexpr const char* kNoHistoryYet =
    " ainda não tem história: ela começa quando o morvelo é aberto no jogo.";
// The plot takes a deep or a pale shade of the element's text-field colour, so that it is plainly of that
// element and every line stands out on it.
constexpr double kDeepShade = 0.75;
constexpr double kPaleShade = 0.8;
// A share for mix: the grid lies 30% of the way from the background to the text colour.
constexpr double kGridShade = 0.3;

// One colour a value, for a pale plot and for a deep one, in the order of the values.
constexpr std::array<Color, 10> kOnPale = {{
    {0xB0, 0x00, 0x5A},
    {0x00, 0x4C, 0xB0},
    {0x6A, 0x2D, 0x9A},
    {0x00, 0x66, 0x66},
    {0x40, 0x40, 0x40},
    {0xA0, 0x30, 0x00},
    {0x1E, 0x5E, 0x00},
    {0x7A, 0x50, 0x00},
    {0x4F, 0x5F, 0x00},
    {0x00, 0x3A, 0x7A},
}};
// An entry must stand at the same index as its counterpart in kOnPale and in values, because
// chartOf uses one index for all three. The first colour also paints the humour band.
constexpr std::array<Color, 10> kOnDeep = {{
    {0xFF, 0x7E, 0xBE},
    {0x6E, 0xC6, 0xFF},
    {0xC9, 0xA0, 0xFF},
    {0x4F, 0xE0, 0xD0},
    {0xE8, 0xE8, 0xE8},
    {0xFF, 0xA0, 0x40},
    {0x90, 0xE0, 0x50},
    {0xFF, 0xD8, 0x60},
    {0xD8, 0xF0, 0x90},
    {0x90, 0xB0, 0xFF},
}};

// Holds record line indexes, not ages, because the limits of the stages are read from the
// creature's own record. A fromLine of 0 stands for age 0 and is not looked up.
struct StageSpan {
    int fromLine;
    int toLine;
    const char* name;
};
constexpr std::array<StageSpan, 6> kStages = {{
    {0, c::kBirthAge, "Antes do nascimento"},
    {c::kBirthAge, c::kChildhoodAge, "Bebê"},
    {c::kChildhoodAge, c::kYouthAge, "Infância"},
    {c::kYouthAge, c::kAdulthoodAge, "Juventude"},
    {c::kAdulthoodAge, c::kSuperiorAge, "Idade adulta"},
    {c::kSuperiorAge, c::kLifeSpan, "Fase superior"},
}};

// A share of 0 keeps the first colour and 1 gives the second. A channel of 200 mixed towards 0 by
// 0.75 gives 200 - 150 + 0.5, cut to 50; the half makes the cut round to nearest.
Color mix(Color from, Color towards, double share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * share + 0.5);
    };
    return {channel(from.red, towards.red), channel(from.green, towards.green),
            channel(from.blue, towards.blue)};
}

double years(std::int32_t age) {
    return static_cast<double>(age) / c::kTicksPerYear;
}

// An age in years as a Brazilian reader writes it: "1,4 anos".
std::string yearsText(std::int32_t age) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", years(age));
    std::string shown(text);
    std::replace(shown.begin(), shown.end(), '.', ',');
    // Compared after rounding, so the singular follows what is shown: 0.96 years prints as "1,0
    // ano".
    return shown + (shown == "1,0" ? " ano" : " anos");
}

// The pointer to member lets one function serve the ten values and both edges of the humour band.
std::vector<Chart::Point> pointsOf(const LifeHistory& life, std::int32_t LifeSample::*field) {
    std::vector<Chart::Point> points;
    points.reserve(life.samples().size());
    for (const LifeSample& week : life.samples())
        points.push_back({years(week.age), static_cast<double>(week.*field)});
    return points;
}

}  // namespace

HistoryWindow::HistoryWindow(Game& game) : GameWindow(game, kId, kCaption) {
    declareTheme({.panels = {&painel}, .textFields = {&eventos}});
    wireControls();
}

// Built on each call, since it points at this window's own check boxes. A new value needs an entry
// here and a colour at the same place in both palettes.
std::array<HistoryWindow::Value, 10> HistoryWindow::values() {
    return {{
        {"humor", &vHumor, &LifeSample::humour},
        {"conf", &vConf, &LifeSample::confidence},
        {"donoconf", &vDonoconf, &LifeSample::ownerConfidence},
        {"poder", &vPoder, &LifeSample::power},
        {"podermax", &vPodermax, &LifeSample::maxPower},
        {"forca", &vForca, &LifeSample::strength},
        {"inteli", &vInteli, &LifeSample::intelligence},
        {"ifor", &vIfor, &LifeSample::strengthPractice},
        {"iint", &vIint, &LifeSample::intelligencePractice},
        {"ipod", &vIpod, &LifeSample::powerPractice},
    }};
}

void HistoryWindow::wireControls() {
    // Sets the box and the chart together so that they start in agreement. The click handler keeps
    // its own copy of the key, as the parameter is gone by the time of a click; the box is a
    // member of the window and can be held by reference.
    const auto follow = [this](CheckBox& box, std::string key, bool shown) {
        box.setChecked(shown);
        grafico.showKey(key, shown);
        box.onClick = [this, &box, key] { grafico.showKey(key, box.checked()); };
    };
    for (const Value& value : values()) {
        // The practice counts climb and fall back every few days: they are there for a player who asks.
        const bool practice = value.field == &LifeSample::strengthPractice ||
                              value.field == &LifeSample::intelligencePractice ||
                              value.field == &LifeSample::powerPractice;
        follow(*value.box, value.key, !practice);
        value.box->setHint("Mostra ou esconde a linha de " + value.box->caption());
    }
    follow(vFaixa, kBandKey, true);
    vFaixa.setHint("Mostra ou esconde a faixa de humor em que o morvelo se sente bem");
    follow(vEventos, Chart::kMarksKey, true);
    vEventos.setHint("Mostra ou esconde as marcas do que aconteceu na vida do morvelo");
    follow(vFases, Chart::kSpansKey, true);
    vFases.setHint("Mostra ou esconde as fases da vida do morvelo");

    grafico.setHint(
        "A vida do morvelo semana a semana: a roda do mouse aproxima, arrastar leva de um lado a "
        "outro, e o ponteiro sobre uma marca lê o acontecimento");
    grafico.onPointAtMark = [this] { showPointedEvent(); };
    eventos.setHint("Tudo o que aconteceu na vida do morvelo, com a idade e a data");
    aproximar.setHint("Aproxima o gráfico");
    aproximar.onClick = [this] { grafico.zoomIn(); };
    afastar.setHint("Afasta o gráfico");
    afastar.onClick = [this] { grafico.zoomOut(); };
    tudo.setHint("Mostra a vida inteira");
    tudo.onClick = [this] { grafico.showAll(); };
    comparar.setHint("Põe sobre o gráfico a vida de outro morvelo, em linhas tracejadas");
    comparar.onClick = [this] { compararClick(); };
    semComparacao.setHint("Tira do gráfico o morvelo comparado");
    semComparacao.setDisabledHint("Nenhum morvelo está sendo comparado");
    semComparacao.onClick = [this] { semComparacaoClick(); };
    salvar.setHint("Salva o gráfico como está na tela numa imagem PNG");
    salvar.onClick = [this] { salvarClick(); };
    // Closing drops the comparison, so the window opens next time with the creature's own life
    // alone.
    onClose = [this] {
        overlay.reset();
        overlayName.clear();
    };
}

void HistoryWindow::FormCreate() {
    // The chart follows the life while it shows: a week recorded, an event remembered.
    historyChanges = game.creature().history().changed().connect([this] {
        // A hidden window skips the rebuilding, which Open does anyway before showing it.
        if (showing()) Prepare();
    });
    markCreated();
    ApplyTheme();
}

void HistoryWindow::ApplyTheme() {
    GameWindow::ApplyTheme();
    // The theme's colours are copied into the chart's content, so a new theme takes effect there
    // only when the content is rebuilt.
    if (showing()) Prepare();
}

void HistoryWindow::Open() {
    Prepare();
    // Prepare leaves showAll to its callers, because it also runs for a week or an event recorded
    // while the player is looking at part of the chart.
    grafico.showAll();
    show();
}

void HistoryWindow::Prepare() {
    OpenCreature& creature = game.creature();
    const LifeHistory& own = creature.history().history();
    // Must precede chartOf, which takes the window's caption as the chart's title.
    setCaption(std::string(kCaption) + " de " + creature.name());
    grafico.setContent(chartOf(own));

    std::vector<std::string> told;
    told.reserve(own.events().size());
    for (const LifeEvent& event : own.events()) told.push_back(yearsText(event.age) + " — " + event.text);
    eventos.setItems(std::move(told));
    comparando.setCaption(overlay ? "Comparando com " + overlayName + " (linhas tracejadas)" : "");
    semComparacao.setEnabled(overlay.has_value());
    // The marks have just been replaced, so the text for the pointed event is worked out again
    // from the new ones.
    showPointedEvent();
}

Chart::Content HistoryWindow::chartOf(const LifeHistory& own) {
    Chart::Content chart;
    chart.title = caption() + (overlay ? ", comparada com a de " + overlayName : "");
    chart.timeTitle = "Idade (anos)";
    chart.valueTitle = "Valor";
    const Color field = game.main().falacombo.color().value_or(Color{255, 255, 255});
    // White as the readable text means that the field is dark, and then the deep shade and the
    // palette for deep plots are used. A field channel of 100 becomes 25 in the deep shade and 224
    // in the pale one.
    const bool deep = readableTextOn(field) == Color{255, 255, 255};
    chart.background = deep ? mix(field, {0, 0, 0}, kDeepShade) : mix(field, {255, 255, 255}, kPaleShade);
    chart.text = readableTextOn(chart.background);
    chart.grid = mix(chart.background, chart.text, kGridShade);
    chart.markColor = chart.text;
    const std::array<Color, 10>& palette = deep ? kOnDeep : kOnPale;

    const std::array<Value, 10> shown = values();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Value& value = shown[i];
        chart.lines.push_back({value.key, value.box->caption(), palette[i], pointsOf(own, value.field)});
        if (overlay) {
            // The compared line shares the key and colour of the creature's own, so one check box
            // shows or hides both; the final true sets it apart as the compared line.
            chart.lines.push_back({value.key, value.box->caption() + " (" + overlayName + ")", palette[i],
                                   pointsOf(*overlay, value.field), true});
        }
    }
    chart.bands.push_back({kBandKey, vFaixa.caption(), palette[0], pointsOf(own, &LifeSample::lowestHumour),
                           pointsOf(own, &LifeSample::highestHumour)});
    for (const LifeEvent& event : own.events()) chart.marks.push_back({years(event.age), event.text});

    // front and back need at least one sample. The first and last weeks are also the limits to
    // which the stages are cut.
    if (!own.samples().empty()) {
        const double first = years(own.samples().front().age);
        const double last = years(own.samples().back().age);
        const LineRecord& record = game.creature().record();
        for (const StageSpan& stage : kStages) {
            const auto from =
                stage.fromLine == 0 ? std::optional<std::int32_t>(0) : numberIn(record.line(stage.fromLine));
            const auto until = numberIn(record.line(stage.toLine));
            // A stage whose starting age is not a number is left out, while one whose end is not a
            // number runs to the last recorded week.
            if (!from) continue;
            // An immortal's last stage lasts as long as its history does.
            const double to = until ? years(*until) : last;
            // With a history from 3 to 7 years, a stage from 5 to 12 is drawn from 5 to 7. One
            // from 0 to 2 would start at 3 and end at 2, so it is dropped; a history of a single
            // week gets no stages at all.
            const double start = std::max(first, years(*from));
            const double end = std::min(last, to);
            if (start < end) chart.spans.push_back({start, end, stage.name});
        }
    }
    return chart;
}

void HistoryWindow::showPointedEvent() {
    const int pointed = grafico.markPointedAt();
    const std::vector<Chart::Mark>& marks = grafico.content().marks;
    if (pointed < 0 || pointed >= static_cast<int>(marks.size())) {
        evento.setCaption(kPointAtAnEvent);
        return;
    }
    const double at = marks[static_cast<std::size_t>(pointed)].x;
    std::string words;
    for (const Chart::Mark& mark : marks) {
        // Events of the same age share one place on the chart, so their texts are shown together,
        // one to a line. Exact comparison works because years computes equal ages to the same
        // double.
        if (mark.x != at) continue;
        if (!words.empty()) words += "\n";
        words += mark.text;
    }
    evento.setCaption(words);
}

void HistoryWindow::compararClick() {
    const auto chosen =
        game.ports().files.openFile({c::kFileFilter, 1, game.main().dir.text(), "", "Comparar com..."});
    if (!chosen) return;
    // Read into locals: a cancelled choice, a failed load or a creature without a history leaves
    // the present comparison untouched.
    LineRecord other;
    other.load(*chosen);
    const std::string name = other.line(c::kName);
    auto reading = LifeHistory::load(LifeHistory::pathBeside(*chosen), other.line(c::kCode));
    if (!reading) {
        game.ports().dialogs.information(name + kNoHistoryYet);
        return;
    }
    if (reading->damaged()) {
        game.ports().dialogs.warning("A história de " + name + " estava danificada: " + reading->damage() +
                                     ". O gráfico mostra o que pôde ser lido.");
    }
    overlay = std::move(reading->history);
    overlayName = name;
    // Runs once both overlay members are set, as it draws the dashed lines, names the compared
    // creature and enables the button that removes it.
    Prepare();
    grafico.showAll();
}

void HistoryWindow::semComparacaoClick() {
    overlay.reset();
    overlayName.clear();
    Prepare();
    grafico.showAll();
}

void HistoryWindow::salvarClick() {
    const auto chosen = game.ports().files.saveFile(
        {kImageFilter, 1, game.main().dir.text(), game.creature().name() + ".png", "Salvar imagem..."});
    if (!chosen) return;
    grafico.saveImage(*chosen);
    // The chart keeps a failed save as a value; throwing it here hands it to the caller and skips
    // the message of success below.
    if (const auto& failure = grafico.imageFailure()) throw Failure(*failure);
    game.ports().dialogs.information("O gráfico foi salvo em " + *chosen + ".");
}

}  // namespace mrv
