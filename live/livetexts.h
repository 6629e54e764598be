#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of live output, each through Qt's translation in the context "Live": the panel, the
// reports of the sender and the messages of `ldf send` about universe, address and levels.
namespace qx7::Live::Text {

// Reading the universe, the start address and CH=LEVEL.
inline QString universeNotNumber(const QString &given)
{
    //: %1: what was given; %2: the highest universe
    // One pass of arg(): a "%2" in what was given stays as it is.
    return QCoreApplication::translate("Live", "The universe \"%1\" is not a number from 0 to %2.")
        .arg(given, QString::number(65535));
}
inline QString addressNotNumber(const QString &given)
{
    return QCoreApplication::translate(
        "Live", "The start address \"%1\" is not a number from 1 to 512.")
        .arg(given);
}
inline QString footprintTooLong(int address, int channels)
{
    //: %1: the start address; %2: the fixture's channel count; %3: the last slot it would take
    return QCoreApplication::translate("Live",
        "A fixture of %2 channels at address %1 would end at slot %3, past the universe's "
        "512 slots.")
        .arg(address)
        .arg(channels)
        .arg(address + channels - 1);
}
inline QString settingNotPair(const QString &given)
{
    return QCoreApplication::translate("Live", "\"%1\" is not CHANNEL=LEVEL, such as 3=255.")
        .arg(given);
}
inline QString settingChannelOutside(const QString &given, int channels)
{
    //: %1: the CHANNEL=LEVEL given; %2: the fixture's channel count
    return channels == 0
        ? QCoreApplication::translate("Live", "\"%1\": the fixture has no channels.").arg(given)
        : QCoreApplication::translate("Live", "\"%1\": the channel must be a number from 1 to %2.")
              .arg(given, QString::number(channels));
}
inline QString settingLevelOutside(const QString &given)
{
    return QCoreApplication::translate("Live", "\"%1\": the level must be a number from 0 to 255.")
        .arg(given);
}
inline QString portNotNumber(const QString &given)
{
    return QCoreApplication::translate(
        "Live", "The OLA port \"%1\" is not a number from 1 to 65535.")
        .arg(given);
}

// Where the fixture's channels go: shown before live starts.
inline QString footprint(int universe, int address, int channels)
{
    //: %1 universe; %2, %3: the first and last slot; %4: the channel count
    if (channels == 0)
        return QCoreApplication::translate("Live", "The fixture has no channels to send.");
    return QCoreApplication::translate("Live", "Universe %1, slots %2 to %3 (%4 channels).")
        .arg(universe)
        .arg(address)
        .arg(address + channels - 1)
        .arg(channels);
}

// What the sender reports.
inline QString notAvailable()
{
    return QCoreApplication::translate("Live",
        "Live output is not available: this program was built without the OLA client "
        "(libola). Install the package ola and an editor built with libola-dev.");
}
inline QString unreachable(int port)
{
    //: %1: the port olad listens on for its clients
    return QCoreApplication::translate("Live",
        "OLA cannot be reached on port %1. Start olad (\"olad\", or \"systemctl start olad\").")
        .arg(port);
}
inline QString retrying()
{
    return QCoreApplication::translate("Live", "Sending begins as soon as it answers.");
}
inline QString lost(int port)
{
    return QCoreApplication::translate("Live",
        "The connection to OLA on port %1 was lost. Start olad again; sending goes on as soon "
        "as it answers.")
        .arg(port);
}
inline QString sending(int universe, quint64 frames)
{
    //: %1: the universe; %2: the frames OLA took so far
    return QCoreApplication::translate("Live", "Sending to universe %1: OLA took %2 frames.")
        .arg(universe)
        .arg(frames);
}
inline QString stopped()
{
    return QCoreApplication::translate("Live", "Live is off: nothing is sent.");
}

// The editor's live panel and the level control of each channel row.
inline QString panelTitle()
{
    return QCoreApplication::translate("Live", "Live output");
}
inline QString liveButton()
{
    return QCoreApplication::translate("Live", "Live");
}
inline QString liveTip(const QString &keys)
{
    //: %1: the key that shows the panel
    return QCoreApplication::translate("Live",
        "Show or hide the live output panel, which sends the fixture to a DMX universe "
        "through OLA (%1)")
        .arg(keys);
}
inline QString universeLabel()
{
    return QCoreApplication::translate("Live", "&Universe:");
}
inline QString addressLabel()
{
    return QCoreApplication::translate("Live", "Start &address:");
}
inline QString closingLabel()
{
    return QCoreApplication::translate("Live", "When live &ends, send:");
}
inline QString closingDefaults()
{
    return QCoreApplication::translate("Live", "the defaults");
}
inline QString closingZeros()
{
    return QCoreApplication::translate("Live", "every channel at 0");
}
inline QString turnOn()
{
    return QCoreApplication::translate("Live", "Turn live &on");
}
inline QString turnOff()
{
    return QCoreApplication::translate("Live", "Turn live &off");
}
inline QString olaPageLink(int port)
{
    //: %1: the port of OLA's web page
    return QCoreApplication::translate("Live",
        "DMX outputs and universes are set up in <a href=\"http://localhost:%1\">OLA's web "
        "page</a>.")
        .arg(port);
}
inline QString levelsSent()
{
    return QCoreApplication::translate("Live", "Sent:");
}
inline QString nothingSent()
{
    return QCoreApplication::translate("Live", "nothing yet");
}
inline QString levelHeading()
{
    //: The heading of the column of levels sent while live is on.
    return QCoreApplication::translate("Live", "Live");
}
inline QString levelTip(int channel)
{
    return QCoreApplication::translate("Live",
        "The level channel %1 sends now (Up, Down, Page Up, Page Down); the default stays as it "
        "is.")
        .arg(channel);
}

} // namespace qx7::Live::Text
