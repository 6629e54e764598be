#!/usr/bin/env python3
# Writes the GDTF files of this library (gdtf/), each a zip holding description.xml only, with
# fixed times so that the bytes stay the same from run to run.
import os
import zipfile

here = os.path.dirname(os.path.abspath(__file__))


def description(maker, name, modes):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<GDTF DataVersion="1.1">'
           f'<FixtureType Name="{name}" ShortName="{name}" Manufacturer="{maker}"><DMXModes>']
    for mode, attributes in modes:
        out.append(f'<DMXMode Name="{mode}" Geometry="Body"><DMXChannels>')
        for offset, attribute in enumerate(attributes, 1):
            out.append(f'<DMXChannel Offset="{offset}" Default="0/1" Geometry="Body">'
                       f'<LogicalChannel Attribute="{attribute}"><ChannelFunction '
                       f'Attribute="{attribute}" DMXFrom="0/1"/></LogicalChannel></DMXChannel>')
        out.append('</DMXChannels></DMXMode>')
    out.append('</DMXModes></FixtureType></GDTF>\n')
    return ''.join(out).encode()


def write(name, data):
    info = zipfile.ZipInfo('description.xml', date_time=(2026, 1, 1, 0, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    with zipfile.ZipFile(os.path.join(here, 'gdtf', name), 'w') as archive:
        archive.writestr(info, data)


spot = ['Pan', 'Tilt', 'Dimmer', 'Gobo1', 'Zoom']
megapointe = description('Robe lighting', 'Robin MegaPointe',
                         [('Mode 1', spot), ('Mode 2', spot[:3])])
# One fixture in two files, as the library has it under both spellings of its maker.
write('Robe@Robin_MegaPointe.gdtf', megapointe)
write('Robe_Lighting@Robin_MegaPointe.gdtf', megapointe)
write('Robe@Robin_600_LEDWash.gdtf', description(
    'Robe lighting s.r.o.', 'Robin 600 LED Wash',
    [('Standard', ['Pan', 'Tilt', 'Dimmer', 'ColorAdd_R', 'ColorAdd_G', 'ColorAdd_B'])]))
# A converted fixture: its maker is in the file name only.
write('ADJ@Mega_Par_Profile.gdtf', description(
    'Custom', 'ADJ Mega Par Profile',
    [('4 Channel', ['ColorAdd_R', 'ColorAdd_G', 'ColorAdd_B', 'Dimmer'])]))
