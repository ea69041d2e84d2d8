# Tests of TForm1, the message boxes and the text conversion.
