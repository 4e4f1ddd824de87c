#include <windows.h>
#include <cstdio>
#include <functional>
static double NowMs(){LARGE_INTEGER f,n;QueryPerformanceFrequency(&f);QueryPerformanceCounter(&n);return 1000.0*n.QuadPart/f.QuadPart;}
static double T(const char* name,int n,std::function<void()> fn){fn();GdiFlush();double s=NowMs();for(int i=0;i<n;i++)fn();GdiFlush();double ms=(NowMs()-s)/n;printf("%-40s %8.4f ms\n",name,ms);return ms;}
static HBITMAP Dib(int bpp,int w,int h){BITMAPINFO bi={};bi.bmiHeader.biSize=sizeof(BITMAPINFOHEADER);bi.bmiHeader.biWidth=w;bi.bmiHeader.biHeight=h;bi.bmiHeader.biPlanes=1;bi.bmiHeader.biBitCount=bpp;void*b;HBITMAP hb=CreateDIBSection(nullptr,&bi,DIB_RGB_COLORS,&b,nullptr,0);memset(b,0x40,((w*bpp/8+3)&~3)*h);return hb;}
int paints=0; HBITMAP gSurf; HDC gSurfDC; int mode=0;
LRESULT CALLBACK Proc(HWND h,UINT m,WPARAM w,LPARAM l){ if(m==WM_PAINT){ if(mode==2){ValidateRect(h,nullptr);paints++;return 0;} PAINTSTRUCT ps;HDC dc=BeginPaint(h,&ps);if(mode==0)BitBlt(dc,0,0,800,480,gSurfDC,0,0,SRCCOPY);if(mode==3)BitBlt(dc,0,0,100,100,gSurfDC,0,0,SRCCOPY);EndPaint(h,&ps);paints++;return 0;} if(m==WM_ERASEBKGND) return 1; return DefWindowProcW(h,m,w,l);}
int main(){
  HDC screen=GetDC(nullptr);
  printf("screen bpp %d\n",GetDeviceCaps(screen,BITSPIXEL));
  HDC a=CreateCompatibleDC(screen),b=CreateCompatibleDC(screen);
  HBITMAP ba=CreateCompatibleBitmap(screen,800,480),bb=CreateCompatibleBitmap(screen,800,480);
  SelectObject(a,ba);SelectObject(b,bb);
  T("ddb->ddb 800x480",200,[&]{BitBlt(a,0,0,800,480,b,0,0,SRCCOPY);});
  HBITMAP d24=Dib(24,800,480),d32=Dib(32,800,480);
  HDC c=CreateCompatibleDC(screen);HGDIOBJ old=SelectObject(c,d24);
  T("dib24->ddb 800x480",50,[&]{BitBlt(a,0,0,800,480,c,0,0,SRCCOPY);});
  SelectObject(c,d32);
  T("dib32->ddb 800x480",200,[&]{BitBlt(a,0,0,800,480,c,0,0,SRCCOPY);});
  HBITMAP s24=Dib(24,200,100),s32=Dib(32,200,100);
  SelectObject(c,s24);
  T("dib24->ddb 200x100 transparent",200,[&]{TransparentBlt(a,0,0,200,100,c,0,0,200,100,RGB(255,0,255));});
  SelectObject(c,s32);
  T("dib32->ddb 200x100 transparent",200,[&]{TransparentBlt(a,0,0,200,100,c,0,0,200,100,RGB(255,0,255));});
  {
   HBITMAP mono=CreateBitmap(200,100,1,1,nullptr); HDC m=CreateCompatibleDC(screen); SelectObject(m,mono);
   HBITMAP masked=CreateCompatibleBitmap(screen,200,100); HDC md=CreateCompatibleDC(screen); SelectObject(md,masked);
   HBITMAP m32=CreateCompatibleBitmap(screen,200,100); HDC m3=CreateCompatibleDC(screen); SelectObject(m3,m32);
   T("mono mask SRCAND + SRCPAINT 200x100",500,[&]{COLORREF ob=SetBkColor(a,RGB(255,255,255)),ot=SetTextColor(a,0);BitBlt(a,0,0,200,100,m,0,0,SRCAND);BitBlt(a,0,0,200,100,md,0,0,SRCPAINT);SetBkColor(a,ob);SetTextColor(a,ot);});
   T("32 mask SRCAND + SRCPAINT 200x100",500,[&]{BitBlt(a,0,0,200,100,m3,0,0,SRCAND);BitBlt(a,0,0,200,100,md,0,0,SRCPAINT);});
   T("SRCCOPY 200x100",500,[&]{BitBlt(a,0,0,200,100,md,0,0,SRCCOPY);});
   BLENDFUNCTION bf={AC_SRC_OVER,0,255,AC_SRC_ALPHA};
   HBITMAP al=Dib(32,200,100); HDC ad=CreateCompatibleDC(screen); SelectObject(ad,al);
   T("AlphaBlend 200x100",500,[&]{GdiAlphaBlend(a,0,0,200,100,ad,0,0,200,100,bf);});
  }
  SelectObject(c,old);
  T("CreateCompatibleDC+select+deselect+Delete",500,[&]{HDC x=CreateCompatibleDC(a);HGDIOBJ o=SelectObject(x,s32);SelectObject(x,o);DeleteDC(x);});
  T("select+deselect",500,[&]{HGDIOBJ o=SelectObject(c,s32);SelectObject(c,o);});
  T("CreateCompatibleBitmap 800x480 + DC + delete",100,[&]{HDC x=CreateCompatibleDC(screen);HBITMAP bm=CreateCompatibleBitmap(screen,800,480);HGDIOBJ o=SelectObject(x,bm);SelectObject(x,o);DeleteObject(bm);DeleteDC(x);});
  T("CreateCompatibleBitmap 800x480 + fill",100,[&]{HDC x=CreateCompatibleDC(screen);HBITMAP bm=CreateCompatibleBitmap(screen,800,480);HGDIOBJ o=SelectObject(x,bm);PatBlt(x,0,0,800,480,BLACKNESS);SelectObject(x,o);DeleteObject(bm);DeleteDC(x);});
  HFONT f=nullptr;
  T("CreateFont+select+DrawText+delete",200,[&]{HFONT f=CreateFontW(24,0,0,0,700,0,0,0,DEFAULT_CHARSET,0,0,ANTIALIASED_QUALITY,0,L"Arial");HGDIOBJ o=SelectObject(a,f);RECT r={0,0,300,40};SetBkMode(a,TRANSPARENT);DrawTextW(a,L"Hello world",-1,&r,0);SelectObject(a,o);DeleteObject(f);});
  f=CreateFontW(24,0,0,0,700,0,0,0,DEFAULT_CHARSET,0,0,ANTIALIASED_QUALITY,0,L"Arial");
  T("select+DrawText (kept font)",200,[&]{HGDIOBJ o=SelectObject(a,f);RECT r={0,0,300,40};SetBkMode(a,TRANSPARENT);DrawTextW(a,L"Hello world",-1,&r,0);SelectObject(a,o);});
  gSurfDC=a;
  WNDCLASSW wc={};wc.lpfnWndProc=Proc;wc.lpszClassName=L"X";wc.hInstance=GetModuleHandleW(nullptr);RegisterClassW(&wc);
  HWND w=CreateWindowExW(0,L"X",L"X",WS_POPUP|WS_VISIBLE,0,0,800,480,nullptr,nullptr,wc.hInstance,nullptr);
  MSG msg; for(int i=0;i<50;i++){while(PeekMessageW(&msg,nullptr,0,0,PM_REMOVE))DispatchMessageW(&msg);Sleep(10);}
  T("in-process RedrawWindow updatenow (1 blit)",200,[&]{RedrawWindow(w,nullptr,nullptr,RDW_INVALIDATE|RDW_UPDATENOW);});
  mode=1; T("in-process RedrawWindow, Begin/EndPaint only",200,[&]{RedrawWindow(w,nullptr,nullptr,RDW_INVALIDATE|RDW_UPDATENOW);});
  mode=2; T("in-process RedrawWindow, ValidateRect only",200,[&]{RedrawWindow(w,nullptr,nullptr,RDW_INVALIDATE|RDW_UPDATENOW);});
  mode=3; T("in-process RedrawWindow, 100x100 blit",200,[&]{RedrawWindow(w,nullptr,nullptr,RDW_INVALIDATE|RDW_UPDATENOW);});
  mode=0;
  T("InvalidateRect+UpdateWindow",200,[&]{InvalidateRect(w,nullptr,FALSE);UpdateWindow(w);});
  T("RedrawWindow(small rect) updatenow",200,[&]{RECT r={0,0,100,100};RedrawWindow(w,&r,nullptr,RDW_INVALIDATE|RDW_UPDATENOW);});
  HWND child=CreateWindowExW(0,L"X",L"C",WS_CHILD|WS_VISIBLE,0,0,800,480,w,nullptr,wc.hInstance,nullptr);
  for(int i=0;i<20;i++){while(PeekMessageW(&msg,nullptr,0,0,PM_REMOVE))DispatchMessageW(&msg);Sleep(10);}
  T("child RedrawWindow updatenow (1 blit)",200,[&]{RedrawWindow(child,nullptr,nullptr,RDW_INVALIDATE|RDW_UPDATENOW);});
  HDC wdc=GetDC(w);
  { HDC s1=CreateCompatibleDC(wdc); HBITMAP sb=CreateCompatibleBitmap(wdc,800,480); SelectObject(s1,sb);
    T("screen ddb -> window-compatible ddb",200,[&]{BitBlt(s1,0,0,800,480,b,0,0,SRCCOPY);});
    HDC src2=CreateCompatibleDC(nullptr); SelectObject(src2, bb); // bb is selected in b: reselect
    DIBSECTION ds{}; BITMAP bm{}; GetObjectW(sb,sizeof bm,&bm); printf("window-compat ddb bpp %d bits %p\n",bm.bmBitsPixel,bm.bmBits);
    GetObjectW(bb,sizeof bm,&bm); printf("screen ddb bpp %d bits %p\n",bm.bmBitsPixel,bm.bmBits);
    HBITMAP bb2=CreateCompatibleBitmap(screen,800,480); HDC src3=CreateCompatibleDC(nullptr); SelectObject(src3,bb2);
    T("screen ddb (dc null) -> window-compatible ddb",200,[&]{BitBlt(s1,0,0,800,480,src3,0,0,SRCCOPY);});
    T("screen ddb (dc null) -> screen ddb",200,[&]{BitBlt(a,0,0,800,480,src3,0,0,SRCCOPY);});
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    T("highest prio: screen ddb -> screen ddb",200,[&]{BitBlt(a,0,0,800,480,src3,0,0,SRCCOPY);});
  }
  T("BitBlt to window DC 800x480",200,[&]{BitBlt(wdc,0,0,800,480,a,0,0,SRCCOPY);});
  T("BitBlt to window DC 800x480 + peek",200,[&]{BitBlt(wdc,0,0,800,480,a,0,0,SRCCOPY);PeekMessageW(&msg,nullptr,0,0,PM_NOREMOVE);});
  printf("paints %d\n",paints);
  {
    HBITMAP f24=(HBITMAP)LoadImageW(nullptr,L"D:\\ResidentFlash\\System\\Images\\MainAppZelto-QTX\\navi_nor.bmp",IMAGE_BITMAP,0,0,LR_LOADFROMFILE|LR_CREATEDIBSECTION);
    printf("loaded %p\n",f24);
    HDC scr=GetDC(nullptr);
    HBITMAP conv=CreateCompatibleBitmap(scr,115,124);
    HDC t1=CreateCompatibleDC(scr),t2=CreateCompatibleDC(scr);
    HGDIOBJ o1=SelectObject(t1,f24),o2=SelectObject(t2,conv);BitBlt(t2,0,0,115,124,t1,0,0,SRCCOPY);SelectObject(t1,o1);SelectObject(t2,o2);
    HDC src=CreateCompatibleDC(nullptr);
    HDC surf=CreateCompatibleDC(wdc); HBITMAP sb=CreateCompatibleBitmap(wdc,800,480); SelectObject(surf,sb);
    T("button: select conv, blit to window-compat surface, deselect",500,[&]{HGDIOBJ o=SelectObject(src,conv);BitBlt(surf,100,100,115,124,src,0,0,SRCCOPY);SelectObject(src,o);});
    T("button: select 24, blit, deselect",500,[&]{HGDIOBJ o=SelectObject(src,f24);BitBlt(surf,100,100,115,124,src,0,0,SRCCOPY);SelectObject(src,o);});
    HGDIOBJ o=SelectObject(src,conv);
    T("button: blit only conv",500,[&]{BitBlt(surf,100,100,115,124,src,0,0,SRCCOPY);});
    SelectObject(src,o);
    HBITMAP d32=Dib(32,115,124), d24=Dib(24,115,124);
    HBITMAP ddb2=CreateCompatibleBitmap(scr,115,124);
    HBITMAP ddbBig=CreateCompatibleBitmap(scr,800,480);
    T("select/deselect dib32 115x124",500,[&]{HGDIOBJ o=SelectObject(src,d32);SelectObject(src,o);});
    T("select/deselect dib24 115x124",500,[&]{HGDIOBJ o=SelectObject(src,d24);SelectObject(src,o);});
    T("select/deselect ddb 115x124 (fresh)",500,[&]{HGDIOBJ o=SelectObject(src,ddb2);SelectObject(src,o);});
    T("select/deselect ddb conv",500,[&]{HGDIOBJ o=SelectObject(src,conv);SelectObject(src,o);});
    T("select/deselect ddb 800x480",500,[&]{HGDIOBJ o=SelectObject(src,ddbBig);SelectObject(src,o);});
    T("select/deselect file dib24",500,[&]{HGDIOBJ o=SelectObject(src,f24);SelectObject(src,o);});
    HDC srcS=CreateCompatibleDC(scr);
    T("select/deselect ddb conv into dc(scr)",500,[&]{HGDIOBJ o=SelectObject(srcS,conv);SelectObject(srcS,o);});
    T("select/deselect dib32 into dc(scr)",500,[&]{HGDIOBJ o=SelectObject(srcS,d32);SelectObject(srcS,o);});
    T("select only swap dib32<->ddb",500,[&]{SelectObject(srcS,d32);SelectObject(srcS,conv);});
    SelectObject(srcS,o);
    DIBSECTION ds{}; GetObjectW(d32,sizeof ds,&ds);
    BITMAPINFO bi={}; bi.bmiHeader=ds.dsBmih;
    T("StretchDIBits dib32 115x124 -> surface",500,[&]{StretchDIBits(surf,100,100,115,124,0,0,115,124,ds.dsBm.bmBits,&bi,DIB_RGB_COLORS,SRCCOPY);});
    T("SetDIBitsToDevice dib32 115x124 -> surface",500,[&]{SetDIBitsToDevice(surf,100,100,115,124,0,0,0,124,ds.dsBm.bmBits,&bi,DIB_RGB_COLORS);});
    T("select dib32, blit, deselect -> surface",500,[&]{HGDIOBJ o=SelectObject(src,d32);BitBlt(surf,100,100,115,124,src,0,0,SRCCOPY);SelectObject(src,o);});
    HDC keep=CreateCompatibleDC(nullptr); SelectObject(keep,d32);
    T("kept-selected dib32 blit -> surface",500,[&]{BitBlt(surf,100,100,115,124,keep,0,0,SRCCOPY);});
    HDC surf2=CreateCompatibleDC(nullptr); HBITMAP sb2=Dib(32,800,480); SelectObject(surf2,sb2);
    T("select dib32, blit, deselect -> dib32 surface",500,[&]{HGDIOBJ o=SelectObject(src,d32);BitBlt(surf2,100,100,115,124,src,0,0,SRCCOPY);SelectObject(src,o);});
    T("kept dib32 blit -> dib32 surface",500,[&]{BitBlt(surf2,100,100,115,124,keep,0,0,SRCCOPY);});
  }
}
