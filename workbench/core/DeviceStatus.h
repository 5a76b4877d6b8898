#pragma once

#include <QString>

#include <atomic>

// What the main window's device area shows, as plain state: the reaction to
// each device state, the simulated upload progress and the exposure-hint
// task's decisions. The window applies the results to its widgets.
//
// Threads: onState, advance and the run bookkeeping belong to the GUI thread;
// epoch() may be read by the hint task on its pool thread.
class DeviceStatus
{
public:
    // Texts of the device label.
    static QString disconnectedText();
    static QString chooseToothText();
    static QString uploadingText();
    // A tooth is chosen, but the sensor still reads out the image before and
    // takes no exposure until that image is filed and the arming is made.
    static QString previousImageText();
    // An exposure that ended without its image: timed out waiting for it, or
    // its frame could not be made into one.
    static QString exposeFailedText(bool timedOut);
    // "等待曝光" with 1 to 6 dots.
    static QString exposePrompt(int dots);

    struct StateEffect {
        bool ignored = false;     // 2 or 3 without a chosen tooth (3 ends an upload on show regardless)
        QString text;             // empty: keep the label
        int showIcon = -1;        // -1 keep, 0 hide, 1 show
        int showBar = -1;         // -1 keep, 0 hide, 1 show
        int barValue = -1;        // -1 keep
        int sensorConnected = -1; // -1 keep
        int uploading = -1;       // -1 keep
        bool clearTooth = false;  // withdraw the tooth choice
        bool disarm = false;      // the sensor lost its armed exposure: arm again when asked
        bool startRun = false;    // a progress run starts with generation()
        bool holdFull = false;    // hold 100 %, then finishHold(generation())
    };
    StateEffect onState(int state, bool toothChosen);
    // The exposure ended without an image (timed out, or a frame that gave
    // none): the upload ends, the tooth stays chosen, and the failure text is
    // held against the hint task's prompts until releaseFailure(generation())
    // or the next state.
    StateEffect onExposeFailed(bool timedOut);
    void releaseFailure(int generation);
    // The coordinator answered an arming: a hint text computed before the
    // answer may say the opposite of it.
    void onArmingAnswer() { m_epoch.fetch_add(1, std::memory_order_acq_rel); }

    // Generation of the progress run (and of a full-bar hold); a newer state
    // 2, a state 0 and a state 3 end the run of an older generation.
    int generation() const { return m_generation; }

    struct Step {
        bool show = false; // show value
        int value = 0;
        bool next = false; // schedule another step
    };
    // One step of the run `generation` by `increment` (0..9).
    Step advance(int generation, int increment);
    // End of the full-bar hold: true when it still belongs to the latest
    // state, so the bar hides and the upload ends.
    bool finishHold(int generation) const { return generation == m_generation; }

    // Bumped by every state change: a hint text computed under an older
    // epoch never overwrites the newer state's text.
    int epoch() const { return m_epoch.load(std::memory_order_acquire); }
    bool acceptsHint(int epoch) const { return epoch == this->epoch() && m_heldGeneration != m_generation; }

private:
    int m_generation = 0;
    int m_sum = 0;
    bool m_uploadDone = true;
    int m_heldGeneration = -1; // generation whose failure text is on show
    std::atomic<int> m_epoch{0};
};

// One turn of the exposure-hint task. Pure; the task keeps the state.
struct DeviceHintTurn {
    // In: what the task reads.
    int sensorConnected = 0;
    bool toothChosen = false;
    bool uploading = false;
    bool armingWaits = false; // the coordinator holds the arming back
    // In and out: what the task keeps.
    bool exposing = false;
    int dots = 0; // 0..5
    // Out.
    bool emitExpose = false;
    bool emitStop = false;
    QString text; // empty: nothing to show

    void run();
};
