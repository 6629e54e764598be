#!/usr/bin/env python3
"""Writes the unsafe and damaged .gdtf archives the tests refuse, next to this script."""
import io
import os
import struct
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
small = b'<?xml version="1.0" encoding="UTF-8"?>\n<GDTF DataVersion="1.1"><FixtureType ' \
        b'Name="Tiny" ShortName="Tiny" Manufacturer="Test"><DMXModes><DMXMode Name="1ch" ' \
        b'Geometry="Body"><DMXChannels><DMXChannel Offset="1" Default="0/1" Geometry="Body">' \
        b'<LogicalChannel Attribute="Dimmer"><ChannelFunction Attribute="Dimmer" DMXFrom="0/1"/>' \
        b'</LogicalChannel></DMXChannel></DMXChannels></DMXMode></DMXModes></FixtureType></GDTF>\n'


def archive(entries, method=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', method) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2021, 1, 1, 0, 0, 0))
            info.compress_type = method
            z.writestr(info, data)
    return bytearray(out.getvalue())


def patch_headers(data, offset_in_header_local, offset_in_header_central, fmt, value):
    """Sets one field in every local and central header."""
    for signature, offset in ((b'PK\x03\x04', offset_in_header_local),
                              (b'PK\x01\x02', offset_in_header_central)):
        at = data.find(signature)
        while at >= 0:
            struct.pack_into(fmt, data, at + offset, value)
            at = data.find(signature, at + 4)
    return data


def write(name, data):
    with open(os.path.join(here, name), 'wb') as f:
        f.write(bytes(data))


write('tiny.gdtf', archive([('description.xml', small)]))
write('climbing.gdtf', archive([('description.xml', small), ('../../evil.sh', b'echo\n')]))
write('absolute.gdtf', archive([('description.xml', small), ('/etc/evil', b'x')]))
write('nodescription.gdtf', archive([('thumbnail.png', b'\x89PNG')]))
write('twodescriptions.gdtf', archive([('description.xml', small), ('description.xml', small)]))
# 32 MiB of blanks after the description packs to a few dozen kilobytes.
write('bomb.gdtf', archive([('description.xml', small), ('models/3ds/base.3ds', b' ' * (32 << 20))]))
# General purpose flag bit 0: encrypted (local header offset 6, central header offset 8).
write('encrypted.gdtf', patch_headers(archive([('description.xml', small)]), 6, 8, '<H', 1))
# Method 12 (bzip2), which GDTF does not allow (local offset 8, central offset 10).
write('bzip2.gdtf', patch_headers(archive([('description.xml', small)]), 8, 10, '<H', 12))
# The headers declare 40 bytes; the stream holds more (local offset 22, central offset 24).
write('liar.gdtf', patch_headers(archive([('description.xml', small)]), 22, 24, '<I', 40))
# A real archive cut in half.
with open(os.path.join(here, 'acme-ae610-beam.gdtf'), 'rb') as f:
    whole = f.read()
write('truncated.gdtf', whole[: len(whole) // 2])
write('notxml.gdtf', archive([('description.xml', b'<GDTF><FixtureType Name="x">')]))
write('dtd.gdtf', archive([('description.xml', b'<?xml version="1.0"?>\n<!DOCTYPE GDTF [<!ENTITY a '
                                               b'"aaaa">]>\n<GDTF><FixtureType/></GDTF>\n')]))
# Names that are one file once unpacked, or that end early for a tool that stops at a NUL.
other = small.replace(b'Name="1ch"', b'Name="other"')
write('dotslash.gdtf', archive([('./description.xml', other), ('description.xml', small)]))
write('lettercase.gdtf', archive([('Description.xml', other), ('description.xml', small)]))
write('doubleslash.gdtf', archive([('models//body.3ds', b'a'), ('models/body.3ds', b'b'),
                                   ('description.xml', small)]))
write('nul.gdtf', archive([('description.xml_x', other), ('description.xml', small)])
      .replace(b'description.xml_x', b'description.xml\0x'))
