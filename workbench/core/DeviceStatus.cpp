/*
 * Turns device states, exposure failures and progress ticks into StateEffect and Step records for
 * the window, and makes each hint-task decision. A generation counter ties progress steps and the
 * full-bar hold to the run that scheduled them, so a stale timer has no effect. The epoch rises on
 * every accepted change so that hint texts computed earlier are dropped. A held failure text
 * blocks hints until it is released or a state replaces it.
 */
#include "DeviceStatus.h"

#include <QCoreApplication>

QString DeviceStatus::disconnectedText()
{
    return QCoreApplication::translate("Reading", "传感器未连接");
}
QString DeviceStatus::chooseToothText()
{
    return QCoreApplication::translate("Reading", "传感器已连接,请选择牙位");
}
QString DeviceStatus::uploadingText()
{
    return QCoreApplication::translate("Reading", "数据上传中");
}

QString DeviceStatus::previousImageText()
{
    return QCoreApplication::translate("Reading", "正在读取上一张图像，传感器尚未就绪");
}

QString DeviceStatus::exposeFailedText(bool timedOut)
{
    return timedOut ? QCoreApplication::translate("Reading", "曝光超时，请重新曝光")
                    : QCoreApplication::translate("Reading", "曝光失败,请重新曝光");
}

QString DeviceStatus::exposePrompt(int dots)
{
    // Six separate texts, so each translation can place its own dots.
    switch (dots) {
    case 1:
        return QCoreApplication::translate("Reading", "等待曝光.");
    case 2:
        return QCoreApplication::translate("Reading", "等待曝光..");
    case 3:
        return QCoreApplication::translate("Reading", "等待曝光...");
    case 4:
        return QCoreApplication::translate("Reading", "等待曝光....");
    case 5:
        return QCoreApplication::translate("Reading", "等待曝光.....");
    default:
        return QCoreApplication::translate("Reading", "等待曝光......");
    }
}

DeviceStatus::StateEffect DeviceStatus::onState(int state, bool toothChosen)
{
    StateEffect e;
    // The end of an upload on show is taken also when the tooth choice ended
    // meanwhile (a patient change), or the bar and the chart's lock would stay.
    const bool endsShownUpload = state != 0 && state != 1 && state != 2 && !m_uploadDone;
    // States 0 and 1 always apply. States 2 and 3 need a chosen tooth, except a 3 that ends an
    // upload still on show.
    if ((state != 0 && state != 1) && !toothChosen && !endsShownUpload) {
        e.ignored = true;
        return e;
    }
    // An accepted state drops any held failure text and makes hint texts computed earlier stale.
    m_heldGeneration = -1;
    m_epoch.fetch_add(1, std::memory_order_acq_rel);
    switch (state) {
    case 0:
        ++m_generation; // ends a run and a hold
        m_uploadDone = true;
        e.sensorConnected = 0;
        e.showBar = 0;
        e.showIcon = 1;
        e.text = disconnectedText();
        e.clearTooth = true;
        // A sensor that comes back has forgotten its arming.
        e.disarm = true;
        e.uploading = 0;
        break;
    case 1:
        e.sensorConnected = 1;
        e.showIcon = 0;
        e.showBar = 0;
        e.text = chooseToothText();
        break;
    case 2:
        ++m_generation;
        m_uploadDone = false;
        // The new run counts from zero; advance refuses steps tagged with an older generation.
        m_sum = 0;
        e.barValue = 0;
        e.showBar = 1;
        e.text = uploadingText();
        e.uploading = 1;
        e.startRun = true;
        break;
    default:
        ++m_generation;
        m_uploadDone = true;
        e.barValue = 100;
        // No text is set, so the label keeps its uploading text while the bar holds at 100.
        e.holdFull = true;
        break;
    }
    return e;
}

DeviceStatus::StateEffect DeviceStatus::onExposeFailed(bool timedOut)
{
    StateEffect e;
    m_epoch.fetch_add(1, std::memory_order_acq_rel);
    ++m_generation; // ends the progress run
    m_uploadDone = true;
    // Holding the current generation makes acceptsHint refuse prompts until releaseFailure gets
    // this generation or a new state clears the hold.
    m_heldGeneration = m_generation;
    e.showBar = 0;
    e.text = exposeFailedText(timedOut);
    e.uploading = 0;
    return e;
}

void DeviceStatus::releaseFailure(int generation)
{
    // A release for an older generation does nothing, so a stale timer cannot drop a newer failure
    // text.
    if (generation == m_heldGeneration)
        m_heldGeneration = -1;
}

DeviceStatus::Step DeviceStatus::advance(int generation, int increment)
{
    Step s;
    if (generation != m_generation || m_uploadDone)
        return s;
    m_sum += increment;
    s.show = true;
    // The bar is capped at 99: a sum of 95 plus 7 shows 99 and schedules no more steps. 100 is
    // left for the hold that state 3 starts.
    if (m_sum > 99) {
        s.value = 99;
        return s;
    }
    s.value = m_sum;
    s.next = m_sum != 99;
    return s;
}

void DeviceHintTurn::run()
{
    emitExpose = emitStop = false;
    text.clear();
    if (sensorConnected != 1)
        return;
    if (!toothChosen) {
        // Stop is emitted once, on the turn where the tooth choice goes away.
        if (exposing) {
            exposing = false;
            emitStop = true;
        }
        text = DeviceStatus::chooseToothText();
        return;
    }
    if (!exposing) {
        exposing = true;
        emitExpose = true;
    }
    // Not "waiting for exposure" while the sensor cannot take one.
    if (armingWaits) {
        text = DeviceStatus::previousImageText();
        return;
    }
    // While uploading, the text stays empty and the dots do not move.
    if (uploading)
        return;
    text = DeviceStatus::exposePrompt(dots + 1);
    // The dots cycle from 1 to 6: with dots at 5 the prompt has six dots, and the counter wraps to
    // 0.
    dots = (dots + 1) % 6;
}
