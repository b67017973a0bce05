"""Bounded waits of the Python drivers: poll for a state, and on a timeout say
which state was waited for and what was seen instead."""
import time


def wait_for(what, probe, secs, seen=None, error=AssertionError, every=0.1):
    """Calls probe until it returns something true and returns that; raises
    error after secs seconds. seen, when given, tells what was there instead."""
    end = time.monotonic() + secs
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            message = f"timed out after {secs:g} s waiting for {what}"
            if seen is not None:
                message += f"; saw {seen()}"
            raise error(message)
        time.sleep(every)
