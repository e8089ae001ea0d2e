/*
 * Dialog that sends a remote-control command to units by numeric ID, either to one ID or to every
 * ID between two bounds. A key button leads through keyClicked and the kIdKeys table to ID_send,
 * which reads the entries at that moment and either sends one frame or queues a paced batch on the
 * link. Each entry shares its index with a scroll bar; entryChanged and scrollChanged keep the two
 * in step, while eventFilter refuses typed characters other than digits.
 */
#include "id_ctrl.h"

#include "serial/paced_batch.h"
#include "serial/serial_link.h"
#include "ui/control_names.h"

#include "ui/control_names.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace velmora {

namespace {

struct IdKey {
    QString UiText::*caption; // nullptr: the fixed arrow below
    const char* fixedCaption;
    std::uint8_t code;
    int row, column; // laid out like a remote control
};

// A key's index here is the number keyClicked receives and the index in its Command1 name, whereas
// its place on screen comes from row and column alone. The menu key, for instance, is index 6 but
// sits at row 2, column 1, between the left and right arrows.
constexpr std::array<IdKey, kIdKeyCount> kIdKeys{{
    {&UiText::TxtPower, nullptr, 0x10, 0, 1},
    {&UiText::TxtIdSource, nullptr, 0x11, 0, 2},
    {nullptr, "↑", 0x26, 1, 1},
    {nullptr, "←", 0x13, 2, 0},
    {nullptr, "→", 0x12, 2, 2},
    {nullptr, "↓", 0x27, 3, 1},
    {&UiText::TxtMenuButton, nullptr, 0x14, 2, 1},
    {&UiText::TxtPicMode, nullptr, 0x2A, 0, 0},
}};

constexpr std::int32_t kRangePaceMs = 50;

const char* const kEntryNames[] = {"Text1", "Text2", "Text3"};
const char* const kScrollNames[] = {"VScroll1", "VScroll2", "VScroll3"};

// The bars hold the negated ID, so 255 sits at the top and the up arrow raises the number.
int idFromBar(const QScrollBar* bar)
{
    return -bar->value();
}

} // namespace

// Scans blanks, a sign, digits and an optional fraction by hand and converts just that stretch, so
// "12abc" gives 12, "-3.5x" gives -3.5 and "1e5" gives 1, as an exponent is not scanned.
double leadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    bool digits = false;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
        ++i, digits = true;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
            ++i, digits = true;
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0;
}

// Rounds first, halves away from zero, then clamps: "2.5" gives 3, "300" gives 255, and "-4" or an
// empty text gives 0. The clamp has to come before the cast, which would otherwise wrap 300 to 44.
std::uint8_t idFromEntry(const QString& text)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(leadingNumber(text)), 0L, 255L));
}

IdRange idRange(const QString& end1, const QString& end2)
{
    const int a = idFromEntry(end1), b = idFromEntry(end2);
    return {std::min(a, b), std::max(a, b)};
}

std::optional<std::uint8_t> idKeyCommand(int key)
{
    if (key < 0 || key >= kIdKeyCount)
        return std::nullopt;
    return kIdKeys[key].code;
}

IDctrl::IDctrl(AppContext& context) : Dialog("IDctrl", context.windows), context_(context)
{
    auto* layout = new QVBoxLayout(this);
    frame1_ = makeControl<QGroupBox>(this, "Frame1");
    option1_ = makeControl<QRadioButton>(frame1_, "Option1");
    option2_ = makeControl<QRadioButton>(frame1_, "Option2");
    auto* modes = new QGridLayout(frame1_);
    modes->addWidget(option1_, 0, 0);
    modes->addWidget(option2_, 1, 0);
    for (int e = 0; e < kEntries; ++e) {
        entries_[e] = new QLineEdit(QStringLiteral("1"), frame1_);
        entries_[e]->setObjectName(QLatin1String(kEntryNames[e]));
        entries_[e]->setFixedWidth(48);
        entries_[e]->installEventFilter(this);
        scrolls_[e] = new QScrollBar(Qt::Vertical, frame1_);
        scrolls_[e]->setObjectName(QLatin1String(kScrollNames[e]));
        scrolls_[e]->setRange(-kMaxUnitId, 0);
        scrolls_[e]->setSingleStep(1);
        scrolls_[e]->setPageStep(1);
        // The start values are set before the connections below, so neither handler runs while the
        // pair is half built.
        scrolls_[e]->setValue(-1);
        scrolls_[e]->setFixedHeight(entries_[e]->sizeHint().height());
        connect(entries_[e], &QLineEdit::textChanged, this, [this, e] { entryChanged(e); });
        connect(scrolls_[e], &QScrollBar::valueChanged, this, [this, e] { scrollChanged(e); });
    }
    auto* single = new QHBoxLayout;
    single->addWidget(entries_[0]);
    single->addWidget(scrolls_[0]);
    single->addStretch();
    modes->addLayout(single, 0, 1);
    auto* range = new QHBoxLayout;
    range->addWidget(entries_[1]);
    range->addWidget(scrolls_[1]);
    range->addWidget(new QLabel(QStringLiteral("~"), frame1_));
    range->addWidget(entries_[2]);
    range->addWidget(scrolls_[2]);
    range->addStretch();
    modes->addLayout(range, 1, 1);
    layout->addWidget(frame1_);

    frame2_ = makeControl<QGroupBox>(this, "Frame2");
    auto* keyGrid = new QGridLayout(frame2_);
    for (int i = 0; i < kIdKeyCount; ++i) {
        keys_[i] = makeControl<QPushButton>(frame2_, indexedName("Command1", i));
        if (!kIdKeys[i].caption)
            keys_[i]->setText(QString::fromUtf8(kIdKeys[i].fixedCaption));
        keyGrid->addWidget(keys_[i], kIdKeys[i].row, kIdKeys[i].column);
        connect(keys_[i], &QPushButton::clicked, this, [this, i] { keyClicked(i); });
    }
    layout->addWidget(frame2_);

    // Tab follows the screen: the entries as they stand, then the keys row by row.
    std::vector<QWidget*> order{option1_, entries_[0], option2_, entries_[1], entries_[2]};
    // Sorting indices instead of the table leaves the key numbers alone. Pairs compare by row and
    // then by column, which gives the order 7, 0, 1, 2, 3, 6, 4, 5.
    std::array<int, kIdKeyCount> keyOrder{};
    std::iota(keyOrder.begin(), keyOrder.end(), 0);
    std::sort(keyOrder.begin(), keyOrder.end(), [](int a, int b) {
        return std::pair(kIdKeys[a].row, kIdKeys[a].column) < std::pair(kIdKeys[b].row, kIdKeys[b].column);
    });
    for (int i : keyOrder)
        order.push_back(keys_[i]);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void IDctrl::load()
{
    option1_->setChecked(true);
    centreOnScreen();
    applyTextsToAll(context_);
    for (QScrollBar* bar : scrolls_)
        bar->setValue(-1);
}

void IDctrl::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtIdCaption);
    frame1_->setTitle(t.TxtIdModeSelect);
    option1_->setText(t.TxtIdSingle);
    option2_->setText(t.TxtIdGroup);
    // Each entry and the scroll bar that steps it are known by their option (else by the frame's
    // title, the same for all three); the range's second end also by the "~" before it.
    const QString entryNames[kEntries] = {t.TxtIdSingle, t.TxtIdGroup, t.TxtIdGroup + QStringLiteral(" ~")};
    for (int e = 0; e < kEntries; ++e) {
        entries_[e]->setAccessibleName(entryNames[e]);
        scrolls_[e]->setAccessibleName(entryNames[e]);
    }
    for (int i = 0; i < kIdKeyCount; ++i)
        if (kIdKeys[i].caption)
            keys_[i]->setText(t.*kIdKeys[i].caption);
}

void IDctrl::keyClicked(int key)
{
    if (const auto code = idKeyCommand(key))
        ID_send(*code);
}

// Single mode sends one frame straight away. Group mode queues one step per ID: entries of 5 and 3
// give steps for 3, 4 and 5 with delays of 0, 50 and 50 ms, then an empty step of 50 ms.
void IDctrl::ID_send(std::uint8_t command)
{
    const IdRange range = idRange(entries_[1]->text(), entries_[2]->text());
    if (option1_->isChecked()) {
        context_.link.SendIdCommand(idFromEntry(entries_[0]->text()), command);
        return;
    }
    // The bounds were read above: editing the entries meanwhile does not change this range, and
    // closing the window does not end it. Nothing of the window is used from here on.
    SerialLink& link = context_.link;
    PacedBatch batch;
    batch.paceMs = kRangePaceMs;
    // The counter is an int because a std::uint8_t could never exceed an upper bound of 255, and
    // the loop would not end. Each step needs its own copy of id, as it runs after the loop has
    // finished.
    for (int id = range.lower; id <= range.upper; ++id)
        batch.steps.push_back(pacedStep(id == range.lower ? 0 : kRangePaceMs, [&link, id, command] {
            link.SendIdCommand(static_cast<std::uint8_t>(id), command);
        }));
    // The wait after the frame for upper belongs to the range too.
    batch.steps.push_back(pacedStep(kRangePaceMs, {}));
    link.batches().run(std::move(batch));
}

// Runs before the entry sees the event, so a change of read-only state already applies to the key
// that caused it: when 1, a, 2 are typed, the a locks the entry and is refused, and the 2 unlocks
// it and is inserted.
bool IDctrl::eventFilter(QObject* watched, QEvent* event)
{
    const auto entry = std::find(entries_.begin(), entries_.end(), watched);
    if (entry == entries_.end())
        return Dialog::eventFilter(watched, event);
    const auto digitsOnly = [](const QString& text) {
        return !text.isEmpty() &&
               std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    };
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Delete and Tab carry a control character on some window systems but type nothing.
        const bool typesNothing =
            key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // A refused character leaves the entry read-only until a digit or Backspace comes.
        if ((typed.size() == 1 && digitsOnly(typed)) || key->key() == Qt::Key_Backspace)
            (*entry)->setReadOnly(false);
        else if (!typed.isEmpty() && !typesNothing)
            (*entry)->setReadOnly(true);
    } else if (event->type() == QEvent::InputMethod) {
        // Text an input method commits is typed text too, under the same rule.
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (input->commitString().isEmpty())
            return Dialog::eventFilter(watched, event);
        if (digitsOnly(input->commitString())) {
            (*entry)->setReadOnly(false);
        } else {
            // The composition still ends, without its text.
            QInputMethodEvent withoutCommit(input->preeditString(), input->attributes());
            // This event passes through the filter again, but its empty commit string sends it
            // straight on to the entry. It has to go out before the entry becomes read-only,
            // because a read-only QLineEdit ignores input method events.
            QCoreApplication::sendEvent(*entry, &withoutCommit);
            (*entry)->setReadOnly(true);
            return true;
        }
    }
    return Dialog::eventFilter(watched, event);
}

// Brings the value into 1..255 and moves the bar to match. setText re-enters this method: "300"
// becomes "255", the inner call sets the bar to -255, and scrollChanged writes "255" again. It
// ends there because QLineEdit and QScrollBar emit no change signal for a value they already hold.
// An emptied entry counts as 0 and turns into "1" at once.
void IDctrl::entryChanged(int e)
{
    QLineEdit* entry = entries_[e];
    if (leadingNumber(entry->text()) > kMaxUnitId)
        entry->setText(QString::number(kMaxUnitId));
    if (leadingNumber(entry->text()) < 1)
        entry->setText(QStringLiteral("1"));
    scrolls_[e]->setValue(-static_cast<int>(std::lround(leadingNumber(entry->text()))));
}

// A bar moved down to 0 writes "0", which entryChanged replaces with "1" before setting the bar
// back to -1, so the lowest ID the bar settles on is 1.
void IDctrl::scrollChanged(int e)
{
    entries_[e]->setText(QString::number(idFromBar(scrolls_[e])));
}

} // namespace velmora
