// The input box's keys and changes, forwarded to the run. Key codes are the desktop's
// (Windows virtual-key codes); a key the run swallows is kept from the box. Text that an
// input method is still composing is no typing yet: it counts once it is committed.

const KEY_CODES = {
  Backspace: 8, Enter: 13, Escape: 27, PageDown: 34,
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, F1: 112,
};

export function keyCodeOf(event) {
  return KEY_CODES[event.key] ?? event.keyCode;
}

export function wireInput(input, tutor) {
  let composing = false;
  input.addEventListener('keydown', (e) => {
    if (composing || e.isComposing || e.keyCode === 229) return;
    if (e.key === 'F1') e.preventDefault();   // the browser's own help must not open
    if (tutor.keyDown(keyCodeOf(e), e.shiftKey ? 1 : 0, input.value) === 0) e.preventDefault();
  });
  input.addEventListener('compositionstart', () => { composing = true; });
  input.addEventListener('compositionend', () => {
    composing = false;
    tutor.change(input.value);
  });
  input.addEventListener('input', (e) => {
    if (composing || e.isComposing) return;
    tutor.change(input.value);
  });
  // F1 outside the box (before a run, or with the focus elsewhere) is not the browser's.
  input.ownerDocument.addEventListener('keydown', (e) => {
    if (e.key === 'F1') e.preventDefault();
  });
}
