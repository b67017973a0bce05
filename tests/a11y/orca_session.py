#!/usr/bin/python3
"""Starts Debian's Orca screen reader in this session only, with its debug log.

Usage: orca_session.py DEBUG_LOG

/usr/bin/orca refuses to start while any other Orca of the same user runs, in
any session, and with --replace it kills every one of them: on a shared machine,
or on the desktop of a user who runs Orca, a test must do neither. This does
what that launcher does, without looking for other instances.
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
# Line by line, so that a test can wait until Orca has said a line.
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(None, {})
sys.exit(orca.main())
