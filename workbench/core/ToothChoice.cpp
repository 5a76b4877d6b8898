/*
 * Keeps the single-tooth choice behind the two charts. A static table maps each label's toggle
 * index to its tooth number and page. press() turns a label press into a release or a new choice,
 * clearing any earlier choice first. The flags (indexed by tooth minus one) and the toggles
 * (indexed by label) are kept in step. The style helpers build stylesheet strings from the tooth
 * number.
 */
#include "ToothChoice.h"

#include <algorithm>

const std::array<ToothLabel, ToothChoice::kLabelCount> &ToothChoice::labels()
{
    // Built once on first call; entry order is the toggle order, and every tooth number is at most
    // 85, so tooth minus one indexes the flags.
    static const std::array<ToothLabel, kLabelCount> table = {{
        {18, "label_1", 0},
        {17, "label_2", 0},
        {16, "label_3", 0},
        {15, "label_4", 0},
        {14, "label_5", 0},
        {13, "label_6", 0},
        {12, "label_7", 0},
        {11, "label_8", 0},
        {21, "label_9", 0},
        {22, "label_10", 0},
        {23, "label_11", 0},
        {24, "label_12", 0},
        {25, "label_13", 0},
        {26, "label_14", 0},
        {27, "label_15", 0},
        {28, "label_16", 0},
        {48, "label_17", 0},
        {47, "label_18", 0},
        {46, "label_19", 0},
        {45, "label_20", 0},
        {44, "label_21", 0},
        {43, "label_22", 0},
        {42, "label_23", 0},
        {41, "label_24", 0},
        {31, "label_25", 0},
        {32, "label_26", 0},
        {33, "label_27", 0},
        {34, "label_28", 0},
        {35, "label_29", 0},
        {36, "label_30", 0},
        {37, "label_31", 0},
        {38, "label_32", 0},
        {55, "label_69", 1},
        {54, "label_75", 1},
        {53, "label_68", 1},
        {52, "label_78", 1},
        {51, "label_81", 1},
        {61, "label_80", 1},
        {62, "label_79", 1},
        {63, "label_74", 1},
        {64, "label_91", 1},
        {65, "label_71", 1},
        // The lower child row runs right to left on screen.
        {75, "label_86", 1},
        {74, "label_66", 1},
        {73, "label_65", 1},
        {72, "label_82", 1},
        {71, "label_70", 1},
        {81, "label_73", 1},
        {82, "label_72", 1},
        {83, "label_76", 1},
        {84, "label_89", 1},
        {85, "label_94", 1},
    }};
    return table;
}

// Linear search over all 52 labels; the first match wins.
int ToothChoice::toggleOfTooth(int tooth)
{
    const auto &t = labels();
    for (int i = 0; i < kLabelCount; ++i)
        if (t[i].tooth == tooth)
            return i;
    return -1;
}

QString ToothChoice::normalStyle(int tooth)
{
    const QString n = QString::number(tooth);
    // Both %1 markers take the same number, e.g. tooth 18 gives 18-1.png on hover and 18.png
    // otherwise.
    return QStringLiteral(
               "QLabel::hover{image:url(./images/tooth/%1-1.png);}QLabel{image:url(./images/tooth/%1.png);}")
        .arg(n);
}

QString ToothChoice::chosenStyle(int tooth)
{
    return QStringLiteral("QLabel{image:url(./images/tooth/%1-2.png);}").arg(tooth);
}

bool ToothChoice::chartSwitchClears(int shownPage, int targetPage, bool uploading)
{
    // During an upload the page stays as it is, and pressing the shown page's button clears
    // nothing.
    return !uploading && shownPage != targetPage;
}

ToothChoice::Outcome ToothChoice::press(int toggle, bool uploading)
{
    Outcome out;
    // An upload or an index outside 0..51 yields Press::Ignored with tooth 0.
    if (uploading || toggle < 0 || toggle >= kLabelCount)
        return out;
    const int tooth = labels()[toggle].tooth;
    out.tooth = tooth;
    // Pressing the chosen label again releases it, e.g. toggle 0 is tooth 18 and clears flag 17;
    // only that tooth gets its normal picture back.
    if (m_toggles[toggle]) {
        m_flags[tooth - 1] = false;
        m_toggles[toggle] = false;
        out.press = Press::Released;
        out.restoredTeeth = {tooth};
        return out;
    }
    // Clearing before setting keeps at most one flag set, and reports the previous choice's tooth
    // for restoring.
    out.restoredTeeth = clear();
    m_flags[tooth - 1] = true;
    m_toggles[toggle] = true;
    out.press = Press::Chosen;
    return out;
}

QVector<int> ToothChoice::clear()
{
    QVector<int> restored;
    // Flags for numbers without a label are cleared but not reported, since they have no picture
    // to restore.
    for (int t = 1; t <= 85; ++t) {
        if (m_flags[t - 1]) {
            if (toggleOfTooth(t) >= 0)
                restored.append(t);
            m_flags[t - 1] = false;
        }
    }
    m_toggles.fill(false);
    return restored;
}

std::array<bool, 85> ToothChoice::flags() const
{
    std::array<bool, 85> out{};
    std::copy(m_flags, m_flags + 85, out.begin());
    return out;
}

int ToothChoice::firstChosen() const
{
    for (int i = 0; i < 85; ++i)
        if (m_flags[i])
            return i + 1;
    return 0;
}
