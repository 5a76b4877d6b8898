#pragma once

#include <QString>
#include <QVector>
#include <array>

// One tooth label of the two charts.
struct ToothLabel {
    int tooth;         // FDI number
    const char *label; // object name in the main window form
    int chart;         // 0 adult page, 1 child page
};

// The single-tooth choice behind the charts: 85 flags indexed by tooth number
// minus one and one toggle per label, kept in agreement, at most one set.
// The flags may live with the owner (the main window's chose_tooth), so the
// owner's array is the one truth. Pure state; the window applies the styles
// it reports. GUI thread.
class ToothChoice
{
public:
    static constexpr int kLabelCount = 52;

    // flags: 85 entries kept by the caller, or null for storage of its own.
    explicit ToothChoice(bool *flags = nullptr) : m_flags(flags ? flags : m_own.data()) {}
    ToothChoice(const ToothChoice &) = delete;
    ToothChoice &operator=(const ToothChoice &) = delete;

    enum class Press { Ignored, Released, Chosen };
    struct Outcome {
        Press press = Press::Ignored;
        int tooth = 0;              // tooth pressed
        QVector<int> restoredTeeth; // teeth that go back to the normal picture
    };

    // Labels in toggle order (index = toggle entry).
    static const std::array<ToothLabel, kLabelCount> &labels();
    static int toggleOfTooth(int tooth); // -1 for a number without label
    static QString normalStyle(int tooth);
    static QString chosenStyle(int tooth);
    // Whether pressing a chart button changes the page (and clears the choice).
    static bool chartSwitchClears(int shownPage, int targetPage, bool uploading);

    // A press on the label with that toggle entry; an upload blocks it.
    Outcome press(int toggle, bool uploading);
    // Clears every flag; returns the teeth whose picture must be restored.
    QVector<int> clear();

    bool isChosen(int tooth) const { return tooth >= 1 && tooth <= 85 && m_flags[tooth - 1]; }
    bool toggle(int index) const { return m_toggles[index]; }
    // Lowest chosen tooth number, 0 when none.
    int firstChosen() const;
    std::array<bool, 85> flags() const;

private:
    std::array<bool, 85> m_own{};
    bool *m_flags;
    std::array<bool, kLabelCount> m_toggles{};
};
